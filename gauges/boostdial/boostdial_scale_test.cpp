// Where the calibration points lie on the dial: each on its long mark, in the
// needle's sweep clockwise round the pivot, about 90 pixels out.
#include <cmath>
#include <string>

#include "boostdial_fixture.h"
#include "needle_motion.h"

namespace boostdial_test {
namespace {

using gauge::ElementNeedle;

class BoostdialScale : public BoostdialHost {};

TEST_F(BoostdialScale, CalibrationTablesRunClockwiseOnTheirArcs) {
  // The points themselves are the row's; here, where each lies seen from the pivot.
  struct Point {
    double value, direction, distance;
  };
  const Point left[] = {{5, 219.4, 94.5},  {10, 235.8, 90.7}, {15, 253.4, 90.8}, {20, 269.4, 91.0},
                        {25, 283.9, 87.6}, {30, 300.4, 87.0}, {35, 317.8, 86.4}, {40, 333.1, 88.5}};
  const Point right[] = {{40, 26.0, 91.2},  {35, 40.9, 88.6},  {30, 57.9, 88.5},  {25, 74.2, 88.3},
                         {20, 88.7, 91.0},  {15, 104.8, 90.0}, {10, 122.6, 89.0}, {5, 139.4, 92.2}};
  struct Table {
    const char* name;
    const ElementNeedle* needle;
    const Point* points;
  } tables[] = {{"left", LeftNeedle(), left}, {"right", RightNeedle(), right}};
  for (const Table& t : tables) {
    for (int i = 0; i < 8; ++i) {
      const gauge::CalibrationPoint& p = t.needle->calibration[i];
      const Point& want = t.points[i];
      const std::string where = std::string(t.name) + " #" + std::to_string(i + 1);
      ASSERT_EQ(p.value, want.value) << where;
      EXPECT_NEAR(gaugehost::Direction(151, 148, p.x, p.y), want.direction, 0.05) << where;
      EXPECT_NEAR(std::hypot(p.x - 151, p.y - 148), want.distance, 0.05) << where;
    }
  }
}

}  // namespace
}  // namespace boostdial_test
