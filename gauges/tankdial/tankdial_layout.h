// Where things sit on the fuel dial, in dial pixels. The module's records and
// the artwork generator both read these, so the ticks stay under the
// calibration points and the labels over the lettering.
#pragma once

#include "gauge_records.h"

namespace tankdial {

struct Point {
  int x, y;
};
struct Box {
  int x, y, width, height;
};

constexpr Point kMainPivot = {70, 150};
constexpr Point kAuxPivot = {223, 150};
// The needle bitmap turns about this pixel; its tip is at (69, 5).
constexpr Point kNeedleBitmapPivot = {5, 5};
constexpr Point kNeedleTip = {69, 5};
constexpr Box kNeedleSize = {0, 0, 70, 11};

constexpr Box kMainLabel = {45, 92, 33, 119};
constexpr Box kAuxLabel = {219, 95, 37, 116};
constexpr int kFaceSize = 302;

constexpr unsigned kScalePoints = 6;

}  // namespace tankdial

// Clockwise round each pivot: the main table falls from full, the aux table rises to it.
extern gauge::CalibrationPoint main_tank_table[tankdial::kScalePoints];
extern gauge::CalibrationPoint aux_tank_table[tankdial::kScalePoints];
