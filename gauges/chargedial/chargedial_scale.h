// The meter's scale: the needle pivot and the calibration points, in face
// pixels. The module's calibration table and the face artwork both come from here.
#pragma once

#include "scale.h"

namespace chargedial {

using gauge::ScalePoint;

constexpr int kPivotX = 151;
constexpr int kPivotY = 224;

// Clockwise from the left stop; the face reads 50 times the value.
constexpr ScalePoint kScale[3] = {{61, 116, -0.5}, {151, 89, 0.0}, {238, 116, 0.5}};

}  // namespace chargedial
