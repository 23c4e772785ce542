/*
 * Checks how calibration points turn a value into an angle and how far a needle turns in one tick,
 * on tables small enough to work out by hand.
 */
#include "needle_motion.h"

#include <gtest/gtest.h>

namespace gaugehost {
namespace {

TEST(NeedleMotion, DirectionIsClockwiseFromStraightUp) {
  EXPECT_DOUBLE_EQ(Direction(10, 10, 10, 0), 0.0);
  EXPECT_DOUBLE_EQ(Direction(10, 10, 20, 10), 90.0);
  EXPECT_DOUBLE_EQ(Direction(10, 10, 10, 20), 180.0);
  EXPECT_DOUBLE_EQ(Direction(10, 10, 0, 10), 270.0);
}

// Pivot (100, 100); points at 300, 0 and 60 degrees (across straight up), radius 50.
const gauge::CalibrationPoint kRising[] = {{57, 75, 0.0, 0}, {100, 50, 10.0, 0}, {143, 75, 30.0, 0}};
// Values fall while the points still run clockwise, at about 60, 90 and 180 degrees, so the lookup
// may not rely on rising values.
const gauge::CalibrationPoint kFalling[] = {{143, 75, 30.0, 0}, {150, 100, 20.0, 0}, {100, 150, 0.0, 0}};

TEST(NeedleMotion, AngleIsLinearInValueBetweenNeighbouringPoints) {
  // The points have whole coordinates, so their angles are only near 300 and 60 degrees. The
  // expected values are computed from the points instead of from the round numbers.
  const double a0 = Direction(100, 100, 57, 75), a2 = Direction(100, 100, 143, 75);
  struct Case {
    const gauge::CalibrationPoint* table;
    double value, want;
    // clang-format off
  } cases[] = {
      {kRising, 0.0, a0},
      {kRising, 10.0, 360.0},  // taken after the point before it, not back at 0
      {kRising, 5.0, (a0 + 360.0) / 2},
      {kRising, 20.0, 360.0 + a2 / 2},
      {kRising, 30.0, 360.0 + a2},
      {kRising, -4.0, a0},           // beyond the ends: the end points
      {kRising, 99.0, 360.0 + a2},
      {kFalling, 30.0, a2},
      {kFalling, 25.0, (a2 + 90.0) / 2},
      {kFalling, 10.0, 135.0},
      {kFalling, -1.0, 180.0},
      {kFalling, 31.0, a2},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_NEAR(AngleForValue(c.table, 3, 100, 100, c.value), c.want, 1e-9) << c.value;
}

TEST(NeedleMotion, StepTurnsAtMostTheLimit) {
  EXPECT_EQ(Step(10, 30, 6), 16);
  EXPECT_EQ(Step(30, 10, 6), 24);
  EXPECT_EQ(Step(10, 14, 6), 14);
  // The turn goes up through 290 degrees and not the shorter way back across straight up.
  EXPECT_EQ(Step(10, 300, 360), 300);
  EXPECT_EQ(Step(10, 300, 0), 300);
}

}  // namespace
}  // namespace gaugehost
