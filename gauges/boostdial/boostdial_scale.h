// Where the dial's scales lie: the needle pivot and the two calibration tables.
// The module's needles and the artwork generator both take them from here, so
// the marks on the face and the needles' points cannot drift apart.
#pragma once

#include "scale.h"

namespace boostdial {

// Each point on the long mark of its value: manifold pressure, inches of mercury.
using gauge::ScalePoint;

constexpr int kPivotX = 151;
constexpr int kPivotY = 148;
constexpr unsigned kPointsPerArc = 8;
constexpr int kLowestInches = 5;
constexpr int kHighestInches = 40;

// Left engine, clockwise round the dial: 5 at lower left up to 40 at upper left.
// clang-format off
constexpr ScalePoint kLeftArc[kPointsPerArc] = {
    {91, 221, 5.0},  {76, 199, 10.0}, {64, 174, 15.0}, {60, 149, 20.0},
    {66, 127, 25.0}, {76, 104, 30.0}, {93, 84, 35.0},  {111, 69, 40.0},
};
// clang-format on

// Right engine, clockwise round the dial: 40 at upper right down to 5 at lower right.
// clang-format off
constexpr ScalePoint kRightArc[kPointsPerArc] = {
    {191, 66, 40.0},  {209, 81, 35.0},  {226, 101, 30.0}, {236, 124, 25.0},
    {242, 146, 20.0}, {238, 171, 15.0}, {226, 196, 10.0}, {211, 218, 5.0},
};
// clang-format on

}  // namespace boostdial
