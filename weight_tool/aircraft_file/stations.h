// The sixteen payload stations as Aircraft.cfg holds them: a weight each, and the text that
// follows the weight in its station_load value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace paxtrim {

constexpr int kStationCount = 16;

using StationWeights = std::array<std::int32_t, kStationCount>;
using StationTails = std::array<std::string, kStationCount>;

// Each station's tail, closing quote included.
extern const std::array<const char*, kStationCount> kStationTails;

}  // namespace paxtrim
