// Needle placement: the angle for a value from the calibration table, and the
// turn of one tick. Angles are degrees clockwise from straight up.
#pragma once

#include "gauge_records.h"
#include "geometry.h"

namespace gaugehost {

using imaging::Direction;
using imaging::kPi;

// The angle the needle shows `value` at: linear in the value between
// neighbouring points, the table's end points beyond its end values. The
// points run clockwise, so each angle is taken at or after the one before.
double AngleForValue(const gauge::CalibrationPoint* points, unsigned count, double pivot_x, double pivot_y,
                     double value);

// One tick from `current` towards `target`, by at most `max_degrees` (no limit when 0 or less).
double Step(double current, double target, int max_degrees);

}  // namespace gaugehost
