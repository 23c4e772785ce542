/*
 * Walks the calibration table once to turn a value into an angle, and limits how far a needle
 * turns in one tick. Angles are unwrapped along the walk, so they can pass 360, and Step works on
 * their plain difference.
 */
#include "needle_motion.h"

#include <cmath>

namespace gaugehost {

double AngleForValue(const gauge::CalibrationPoint* points, unsigned count, double pivot_x, double pivot_y,
                     double value) {
  double previous = Direction(pivot_x, pivot_y, points[0].x, points[0].y);
  // NaN would fail each comparison below, so it takes the first point's angle. The table needs at
  // least one point.
  if (count == 1 || std::isnan(value)) return previous;
  const double first_value = points[0].value, last_value = points[count - 1].value;
  const bool rising = last_value >= first_value;
  if (rising ? value <= first_value : value >= first_value) return previous;
  for (unsigned i = 1; i < count; ++i) {
    double angle = Direction(pivot_x, pivot_y, points[i].x, points[i].y);
    while (angle < previous) angle += 360.0;
    const double v0 = points[i - 1].value, v1 = points[i].value;
    if ((value >= v0 && value <= v1) || (value <= v0 && value >= v1)) {
      // Equal neighbouring values would divide by zero; t = 0 picks the earlier point.
      const double t = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
      return previous + t * (angle - previous);
    }
    previous = angle;
  }
  return previous;
}

double Step(double current, double target, int max_degrees) {
  const double delta = target - current;
  if (max_degrees <= 0 || std::fabs(delta) <= max_degrees) return target;
  return current + (delta > 0 ? max_degrees : -max_degrees);
}

}  // namespace gaugehost
