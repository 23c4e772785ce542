// Angles on a dial, the same for the artwork that draws a scale and the host that turns a needle over it.
#pragma once

#include <cmath>

namespace imaging {

constexpr double kPi = 3.14159265358979323846;

// The direction from the pivot to (x, y), in degrees clockwise from straight up
// (y grows downward), in [0, 360).
inline double Direction(double pivot_x, double pivot_y, double x, double y) {
  const double a = std::atan2(x - pivot_x, pivot_y - y) * 180.0 / kPi;
  return a < 0 ? a + 360.0 : a;
}

}  // namespace imaging
