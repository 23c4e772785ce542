// Where testdial's needles turn and what they point at, in dial pixels. The
// records build their calibration tables from here, and the artwork generator
// draws the face about the same pivot.
#pragma once

#include "scale.h"

namespace testdial {

// Both needles turn about one pivot.
constexpr std::int32_t kPivot = 151;
// The needle bitmap turns about this pixel.
constexpr std::int32_t kNeedleBitmapPivotX = 10, kNeedleBitmapPivotY = 4;

// Percent: the sweep needle rises across straight up, the drop needle falls below the pivot.
constexpr gauge::ScalePoint kSweepScale[] = {{64, 201, 0.0}, {151, 51, 50.0}, {238, 201, 100.0}};
constexpr gauge::ScalePoint kDropScale[] = {{201, 238, 100.0}, {151, 251, 50.0}, {101, 238, 0.0}};

}  // namespace testdial
