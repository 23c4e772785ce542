// The meter's scale, in face pixels: the needle pivot and the calibration
// points, and where the face's ring, marks, figures and plate lie. The module's
// calibration table, the face artwork and the module's tests all read it.
#pragma once

#include "scale.h"

namespace chargedial {

using gauge::ScalePoint;

constexpr int kPivotX = 151;
constexpr int kPivotY = 224;

// Clockwise from the left stop; the face reads 50 times the value.
constexpr ScalePoint kScale[3] = {{61, 116, -0.5}, {151, 89, 0.0}, {238, 116, 0.5}};

// The round instrument: bezel ring about the face's centre.
constexpr double kCentreX = 151.0;
constexpr double kCentreY = 151.0;
constexpr double kRingOuter = 150.0;  // pure black beyond
constexpr double kRingInner = 131.0;

// The scale is drawn about the pivot pixel's centre, which the needle turns
// about, so that each mark stands under the needle's middle for its value.
constexpr double kScaleX = kPivotX + 0.5;
constexpr double kScaleY = kPivotY + 0.5;
constexpr double kArcInner = 138.0;
constexpr double kArcOuter = 145.0;
// The 10 marks stand where the needle points for these values, the heavy 25
// marks at the table's ends; the arc's lines run on under the end marks.
constexpr double kTenMarkValue = 0.2;
constexpr double kArcPastEndMarks = 0.8;  // degrees
constexpr double kEndMarkInner = 128.0;
constexpr double kEndMarkOuter = 150.0;
constexpr double kMarkOuter = 151.0;  // 0 and 10 marks, from the inner line outwards
constexpr double kFigureInner = 152.0;
constexpr double kFigureOuter = 169.0;

constexpr int kVoltsTop = 107;  // first and last row of the word
constexpr int kVoltsBottom = 121;
constexpr int kPlateTop = 185;

}  // namespace chargedial
