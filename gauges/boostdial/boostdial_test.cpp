// boostdial through the gauge host: the tests every module passes, on its row;
// the pressure conversion; where the calibration points lie; and the gauge's
// calls into the panel services and where its needles point on the face it draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "boostdial_row.h"
#include "face_marks.h"
#include "module_conformance.h"
#include "module_host.h"
#include "needle_motion.h"

namespace boostdial_test {
namespace {

using gauge::ElementNeedle;
using gaugehost::Direction;
using gaugehost::ModuleConformance;
using imaging::kPi;

INSTANTIATE_TEST_SUITE_P(Boostdial, ModuleConformance, ::testing::Values(kRow));

class BoostdialHost : public gaugehost::ModuleHost {
 protected:
  BoostdialHost() : ModuleHost(kRow) {}
  // Draw order: face, right-arc needle, left-arc needle.
  ElementNeedle* RightNeedle() const { return tree_.needles.at(0); }
  ElementNeedle* LeftNeedle() const { return tree_.needles.at(1); }
};

// The needles' value callback as the module holds it, called on a variable of the test's own.
class ManifoldPressure : public BoostdialHost {
 protected:
  static double Show(double raw, const ElementNeedle* needle) {
    gauge::TokenVariable variable = {needle->source.token, 0, 0, raw, {0, 0}};
    return needle->value_callback(&variable);
  }
};

TEST_F(ManifoldPressure, TurnsRawUnitsIntoInchesOfMercury) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double raw, inches;
    // clang-format off
  } cases[] = {
      {0.0, 5.0},
      {-0.0, 5.0},
      {-1.0, 5.0},
      {-41600.0, 5.0},
      {std::numeric_limits<double>::denorm_min(), 5.0},
      {5200.0, 5.0},  // 5 inches itself: below 10, so the bottom mark
      {10399.0, 5.0},
      {10399.999, 5.0},
      {10400.0, 10.0},  // the tie stays
      {10401.0, 10401.0 / 1040.0},
      {12345.0, 12345.0 / 1040.0},
      {20800.0, 20.0},
      {31200.0, 30.0},
      {41599.0, 41599.0 / 1040.0},
      {41600.0, 40.0},  // the tie stays
      {41600.001, 40.0},
      {41601.0, 40.0},
      {1e300, 40.0},
      {std::numeric_limits<double>::max(), 40.0},
      {-std::numeric_limits<double>::max(), 5.0},
      {kInf, 40.0},
      {-kInf, 5.0},
      {std::numeric_limits<double>::quiet_NaN(), 5.0},
      {-std::numeric_limits<double>::quiet_NaN(), 5.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Show(c.raw, LeftNeedle()), c.inches) << "left, raw " << c.raw;
    EXPECT_EQ(Show(c.raw, RightNeedle()), c.inches) << "right, raw " << c.raw;
  }
}

TEST_F(ManifoldPressure, NeverRestsBetweenTheFiveAndTheTenMark) {
  double before = 5.0;
  for (double raw = -2000.0; raw <= 50000.0; raw += 7.25) {
    const double inches = Show(raw, LeftNeedle());
    ASSERT_TRUE(inches == 5.0 || (inches >= 10.0 && inches <= 40.0)) << "raw " << raw << " shows " << inches;
    ASSERT_GE(inches, before) << "raw " << raw;
    before = inches;
  }
}

TEST_F(ManifoldPressure, ReadsOnlyTheVariableItIsHanded) {
  gauge::TokenVariable variable = {187, 0xAAAAAAAAu, 0x55555555u, 31200.0, {0x12345678u, 0x9ABCDEF0u}};
  const gauge::TokenVariable before = variable;
  EXPECT_EQ(RightNeedle()->value_callback(&variable), 30.0);
  EXPECT_EQ(std::memcmp(&variable, &before, sizeof variable), 0) << "the variable was written";
}

// Where the calibration points lie on the dial: each on its long mark, in the
// needle's sweep clockwise round the pivot, about 90 pixels out.

class BoostdialScale : public BoostdialHost {};

TEST_F(BoostdialScale, CalibrationTablesRunClockwiseOnTheirArcs) {
  // The points themselves are the row's; here, where each lies seen from the pivot.
  struct Point {
    double value, direction, distance;
  };
  const Point left[] = {{5, 219.4, 94.5},  {10, 235.8, 90.7}, {15, 253.4, 90.8}, {20, 269.4, 91.0},
                        {25, 283.9, 87.6}, {30, 300.4, 87.0}, {35, 317.8, 86.4}, {40, 333.1, 88.5}};
  const Point right[] = {{40, 26.0, 91.2}, {35, 40.9, 88.6},  {30, 57.9, 88.5},  {25, 74.2, 88.3},
                         {20, 88.7, 91.0}, {15, 104.8, 90.0}, {10, 122.6, 89.0}, {5, 139.4, 92.2}};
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

// The gauge under the host: its calls into the panel services, and where its
// needles point on the face it draws.

constexpr std::uint32_t kLeft = 152, kRight = 187;

double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class BoostdialPanel : public BoostdialHost {
 protected:
  double Angle(const gauge::ElementNeedle* needle) const { return host_->NeedleAngle(needle).value(); }
  double AngleTo(int x, int y) const { return Direction(151, 148, x, y); }
};

TEST_F(BoostdialPanel, AWholePanelCycleUsesNoVariableService) {
  host_->SetValue(kLeft, 20800);
  host_->SetValue(kRight, std::numeric_limits<double>::quiet_NaN());
  host_->Install(0);
  host_->Initialize();
  host_->Query();
  for (int i = 0; i < 3; ++i) host_->Tick();
  host_->Kill();
  int callbacks = 0;
  for (const auto& e : host_->Trace()) {
    EXPECT_EQ(e.service.rfind("variable", 0), std::string::npos) << e.service;
    callbacks += e.service == "value callback";
  }
  EXPECT_EQ(callbacks, 6);
}

TEST_F(BoostdialPanel, EachEngineMovesOnlyItsOwnNeedle) {
  struct Case {
    double left_raw, right_raw;
    int left_x, left_y, right_x, right_y;
    // clang-format off
  } cases[] = {
      {0, 0, 91, 221, 211, 218},          // 5 on both
      {-500, 20800, 91, 221, 242, 146},   // only the right moves
      {20800, 20800, 60, 149, 242, 146},  // 20: nearly level to each side
      {41600, 20800, 111, 69, 242, 146},  // only the left moves
      {41600, 31200, 111, 69, 226, 101},  // 30 on the falling table
      {10399, 10400, 91, 221, 226, 196},
      {1e9, -1e9, 111, 69, 211, 218},
  };
  // clang-format on
  host_->Install(0);
  for (const Case& c : cases) {
    host_->SetValue(kLeft, c.left_raw);
    host_->SetValue(kRight, c.right_raw);
    host_->Tick();
    EXPECT_LT(Gap(Angle(LeftNeedle()), AngleTo(c.left_x, c.left_y)), 1e-9) << c.left_raw;
    EXPECT_LT(Gap(Angle(RightNeedle()), AngleTo(c.right_x, c.right_y)), 1e-9) << c.right_raw;
  }
}

TEST_F(BoostdialPanel, NeedlesReachFortyInTheTickAfterFive) {
  host_->Install(0);
  host_->Settle(10);
  host_->SetValue(kLeft, 41600);
  host_->SetValue(kRight, 41600);
  host_->Tick();
  EXPECT_LT(Gap(Angle(LeftNeedle()), AngleTo(111, 69)), 1e-9);
  EXPECT_LT(Gap(Angle(RightNeedle()), AngleTo(191, 66)), 1e-9);
}

TEST_F(BoostdialPanel, EachNeedleAtEachCalibrationValuePointsAtItsPoint) {
  host_->Install(0);
  for (const gauge::ElementNeedle* needle : {LeftNeedle(), RightNeedle()}) {
    const bool left = needle == LeftNeedle();
    for (unsigned i = 0; i < needle->calibration_count; ++i) {
      const gauge::CalibrationPoint& p = needle->calibration[i];
      host_->SetValue(kLeft, 26000);
      host_->SetValue(kRight, 26000);
      host_->SetValue(needle->source.token, p.value * 1040.0);
      host_->Tick();
      const std::string where = (left ? "left " : "right ") + std::to_string(int(p.value));
      const double angle = Angle(needle);
      ASSERT_LT(Gap(angle, AngleTo(p.x, p.y)), 1e-9) << where;
      // And the pointer is drawn where the needle points.
      const double a = (angle - 90) * kPi / 180;
      const std::uint8_t* px = host_->Frame().At(int(151.5 + 78 * std::cos(a)), int(148.5 + 78 * std::sin(a)));
      EXPECT_GE(std::min({px[0], px[1], px[2]}), 230) << where << ": no pointer drawn";
    }
  }
}

// The marks as the face's pixels show them, each against the angle the host
// gives its needle for the mark's value: white on the speckled grey.
double White(imaging::Rgb c) { return std::max(0.0, (c.r + c.g + c.b) / 3.0 - 128); }

TEST_F(BoostdialPanel, EveryMarkAndNumberStandsWhereTheHostPointsItsNeedle) {
  std::string error;
  const auto face = module_->Bitmaps().Load(4096, &error);
  ASSERT_TRUE(face) << error;
  struct Arc {
    const char* name;
    const ElementNeedle* needle;
    double from, to;  // the arc's side of the dial, clockwise
    int first, step;  // inches of its marks, clockwise
  } arcs[] = {{"left", LeftNeedle(), 200, 350, 5, 1}, {"right", RightNeedle(), 10, 160, 40, -1}};
  for (const Arc& arc : arcs) {
    const ElementNeedle& n = *arc.needle;
    const auto needle_at = [&](int inches) {
      return gaugehost::AngleForValue(n.calibration, n.calibration_count, n.header.x, n.header.y, inches);
    };
    const auto ring = [&](double inner, double outer) {
      return gaugehost::Ring{n.header.x, n.header.y, inner, outer, arc.from, arc.to};
    };
    // Every mark crosses the first ring, only the long ones the second; the numbers lie beyond.
    const auto marks = gaugehost::FindMarks(*face, ring(91.5, 96.0), White, 0.8);
    const auto long_marks = gaugehost::FindMarks(*face, ring(83.5, 88.5), White, 0.8);
    const auto numbers = gaugehost::FindMarks(*face, ring(103.0, 125.0), White, 3.0);
    ASSERT_EQ(marks.size(), 36u) << arc.name;
    ASSERT_EQ(long_marks.size(), 8u) << arc.name;
    ASSERT_EQ(numbers.size(), 8u) << arc.name;
    double largest = 0;
    for (int i = 0; i < 36; ++i) {
      const int inches = arc.first + arc.step * i;
      const double off = Gap(marks[i].direction, needle_at(inches));
      EXPECT_LE(off, 0.5) << arc.name << " mark " << inches;
      largest = std::max(largest, off);
    }
    for (int i = 0; i < 8; ++i) {
      const int inches = arc.first + arc.step * 5 * i;
      const double off = Gap(long_marks[i].direction, needle_at(inches));
      EXPECT_LE(off, 0.5) << arc.name << " long mark " << inches;
      largest = std::max(largest, off);
      EXPECT_LE(Gap(numbers[i].box_direction, long_marks[i].direction), 1.0) << arc.name << " number " << inches;
    }
    std::printf("%s arc: largest needle-to-mark difference %.2f degrees\n", arc.name, largest);
  }
}

TEST_F(BoostdialPanel, FaceCornersAloneArePureBlackAndTheNeedleShowsOnlyAtItsEnd) {
  std::string error;
  const auto face = module_->Bitmaps().Load(4096, &error);
  ASSERT_TRUE(face) << error;
  for (int y = 0; y < 302; ++y) {
    for (int x = 0; x < 302; ++x) {
      const double r = std::hypot(x + 0.5 - 151, y + 0.5 - 151);
      if (r < 150) {
        ASSERT_FALSE(face->at(x, y).IsPureBlack()) << x << ", " << y;
      } else if (r > 152) {
        ASSERT_TRUE(face->at(x, y).IsPureBlack()) << x << ", " << y;
      }
    }
  }
  const auto needle = module_->Bitmaps().Load(8192, &error);
  ASSERT_TRUE(needle) << error;
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 90; ++x) {
      const imaging::Rgb c = needle->at(x, y);
      if (x < 62) {
        ASSERT_TRUE(c.IsPureBlack()) << x << ", " << y;
      } else if (x == 62) {
        ASSERT_FALSE(c.IsPureBlack()) << "column 62 is full height, row " << y;
      }
      const bool white = c == imaging::Rgb{252, 252, 252};
      const bool grey_edge = c.r == c.g && c.g == c.b && c.r >= 44 && c.r <= 132;
      ASSERT_TRUE(c.IsPureBlack() || white || grey_edge) << x << ", " << y;
    }
  }
  EXPECT_FALSE(needle->at(89, 6).IsPureBlack()) << "the point";
  EXPECT_TRUE(needle->at(89, 5).IsPureBlack() && needle->at(89, 7).IsPureBlack());
  EXPECT_EQ(needle->at(70, 6), (imaging::Rgb{252, 252, 252}));
}

}  // namespace
}  // namespace boostdial_test
