// Where things sit on the fuel dial, in dial pixels. The module's records and
// the artwork generator both read these, so the ticks stay under the
// calibration points and the labels over the lettering.
#pragma once

#include "scale.h"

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

// Percent, clockwise round each pivot: the main scale falls from full, the aux scale rises to it.
constexpr unsigned kScalePoints = 6;
constexpr gauge::ScalePoint kMainScale[kScalePoints] = {
    {108, 85, 100.0}, {135, 110, 75.0}, {147, 145, 50.0}, {144, 181, 25.0}, {134, 201, 12.0}, {111, 225, 0.0},
};
constexpr gauge::ScalePoint kAuxScale[kScalePoints] = {
    {188, 219, 0.0}, {169, 200, 12.0}, {158, 180, 25.0}, {154, 145, 50.0}, {165, 108, 75.0}, {188, 85, 100.0},
};

}  // namespace tankdial
