// A needle's scale as the module's own scale header gives it, shared with its
// artwork generator: the calibration points without the host's field. The
// records build their writable tables from it, so the face's marks and the
// needles' points come from one place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gauge_records.h"

namespace gauge {

struct ScalePoint {
  std::int32_t x, y;  // dial pixels, on the scale mark
  double value;       // what the needle shows pointing there
};

// The calibration table of `scale`, the host's field of every point 0.
template <std::size_t N>
constexpr std::array<CalibrationPoint, N> CalibrationTable(const ScalePoint (&scale)[N]) {
  std::array<CalibrationPoint, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = {scale[i].x, scale[i].y, scale[i].value, 0};
  return table;
}

}  // namespace gauge
