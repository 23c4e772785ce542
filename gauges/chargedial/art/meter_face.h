// Layout of the meter face artwork, in face pixels, and its colours. The needle
// pivot and the calibration points come from the module's scale header.
#pragma once

#include "chargedial_scale.h"
#include "colour.h"

namespace chargedial::art {

// The round instrument: bezel ring about the face's centre.
constexpr double kCentreX = 151.0;
constexpr double kCentreY = 151.0;
constexpr double kRingOuter = 150.0;  // pure black beyond
constexpr double kRingInner = 131.0;

// The scale is drawn about the pivot pixel's left half, so that the 3-pixel
// 0 mark covers whole columns 149 to 151 and stands over the needle at zero.
constexpr double kScaleX = kPivotX - 0.5;
constexpr double kScaleY = kPivotY + 0.5;
constexpr double kArcInner = 138.0;
constexpr double kArcOuter = 145.0;
constexpr double kArcLeft = -36.7;  // degrees clockwise from straight up
constexpr double kArcRight = 36.8;
constexpr double kTenMark = 12.0;
constexpr double kEndMark = 36.0;
constexpr double kEndMarkInner = 128.0;
constexpr double kEndMarkOuter = 150.0;
constexpr double kMarkOuter = 151.0;  // 0 and 10 marks, from the inner line outwards
constexpr double kFigureInner = 152.0;
constexpr double kFigureOuter = 169.0;

constexpr int kVoltsTop = 107;  // first and last row of the word
constexpr int kVoltsBottom = 121;
constexpr int kPlateTop = 185;

constexpr imaging::Rgb kFaceColour = {0, 4, 12};
constexpr imaging::Rgb kCream = {210, 202, 152};
constexpr imaging::Rgb kPlateColour = {40, 50, 60};
constexpr imaging::Rgb kWhite = {255, 255, 255};

// The needle bitmap: visible from column 58, rows ending in a pointed tip.
constexpr int kNeedleWidth = 127;
constexpr int kNeedleHeight = 5;
constexpr int kNeedleFirstColumn = 58;
constexpr int kNeedleRowEnd[kNeedleHeight] = {120, 123, 126, 123, 120};

}  // namespace chargedial::art
