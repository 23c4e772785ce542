/*
 * Turns the left arc's calibration points into one mark per inch, then mirrors them for the right
 * arc. Angles are measured from the needle pivot, and a missing multiple of 5 throws.
 */
#include "scale_marks.h"

#include <cmath>
#include <stdexcept>

#include "boostdial_scale.h"
#include "geometry.h"

namespace boostdial_art {

namespace {

using imaging::kPi;

double DirectionOf(const boostdial::ScalePoint& p) {
  return imaging::Direction(boostdial::kPivotX, boostdial::kPivotY, p.x, p.y);
}

double PointDirection(int inches) {
  for (const boostdial::ScalePoint& p : boostdial::kLeftArc)
    if (p.value == inches) return DirectionOf(p);
  throw std::logic_error("the left arc has no calibration point at " + std::to_string(inches));
}

}  // namespace

std::vector<Mark> LeftArcMarks() {
  std::vector<Mark> marks;
  for (int inches = boostdial::kLowestInches; inches <= boostdial::kHighestInches; ++inches) {
    const int below = inches - inches % 5;
    const double from = PointDirection(below);
    // For 17 this is a fifth of the turn from 15 to 20, taken twice. Multiples of 5 skip the
    // lookup, so the last needs no point beyond it.
    const double step = inches % 5 ? (PointDirection(below + 5) - from) / 5.0 : 0.0;
    marks.push_back({inches, from + step * (inches % 5), inches % 5 == 0});
  }
  return marks;
}

std::vector<Mark> RightArcMarks() {
  std::vector<Mark> marks = LeftArcMarks();
  // 300 degrees becomes 60, so the angles run in reverse order.
  for (Mark& m : marks) m.degrees = 360.0 - m.degrees;
  return marks;
}

}  // namespace boostdial_art
