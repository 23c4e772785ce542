// tankdial through the gauge host: the tests every module passes, on its row;
// the fuel-percent conversion of both needles; the variables of its own; and the
// dial as the host draws it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "face_marks.h"
#include "module_conformance.h"
#include "module_host.h"
#include "needle_motion.h"
#include "tankdial_bitmaps.h"
#include "tankdial_row.h"
#include "trace_checks.h"

namespace tankdial_test {
namespace {

using gaugehost::Args;
using gaugehost::ModuleConformance;
using imaging::IndexedImage;
using imaging::kPi;
using imaging::Rgb;

INSTANTIATE_TEST_SUITE_P(Tankdial, ModuleConformance, ::testing::Values(kRow));

class TankdialHost : public gaugehost::ModuleHost {
 protected:
  TankdialHost() : ModuleHost(kRow) {}
  // In element order: the aux-tank needle, then the main-tank needle.
  gauge::ElementNeedle* AuxNeedle() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* MainNeedle() const { return tree_.needles.at(1); }
};

// The fuel-percent conversion of both needles, through the host's update.

std::uint64_t Bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  double level, companion, percent;
  const char* why;
};

// Expected results are exact: each product rounded once to a double, level
// times 1/8388607 (rounded) first, then times 100.
// clang-format off
const Case kCases[] = {
    {8388607, 1, 100.0, "full"},
    {4194303.5, 1, 50.0, "half full"},
    {8304720, 1, 0x1.8bfffd17fffa3p+6, "98.99999 is shown as it is"},
    {8304720.93, 1, 99.0, "exactly 99 is shown as it is"},
    {8304721, 1, 100.0, "99.0000008 reads full"},
    {41944, 1, 0x1.0001820003040p-1, "0.5000115 is shown as it is"},
    {41943.035, 1, 0.5, "exactly 0.5 is shown as it is"},
    {41943, 1, 0.0, "0.4999996 reads empty"},
    // v * (k * 100), v * 100 / 8388607 or the x87 unit's extended rounding end these in ...f93 and ...a88.
    {4816772, 1, 0x1.cb5cfc96b9f92p+5, "k first, one rounding per product"},
    {2181618, 1, 0x1.a01c544038a89p+4, "k first, one rounding per product"},
    {0, 1, 0.0, "empty"},
    {-0.0, 1, 0.0, "negative zero reads plain 0"},
    {-1, 1, 0.0, "negative level"},
    {8388608, 1, 100.0, "above full"},
    {1e300, 1, 100.0, "far above full"},
    {kInf, 1, 100.0, "infinite level"},
    {-kInf, 1, 0.0, "minus infinite level"},
    {kNan, 1, 0.0, "level not a number"},
    {8388607, 0, 0.0, "companion 0 forces 0, also when full"},
    {8388607, -0.0, 0.0, "companion negative zero is 0"},
    {kInf, 0, 0.0, "companion 0 with an infinite level"},
    {kNan, 0, 0.0, "companion 0 with a level not a number"},
    {8388607, kNan, 0.0, "companion not a number"},
    {8388607, -1, 0.0, "a negative capacity is no tank"},
    {8388607, -1e300, 0.0, "a negative capacity is no tank"},
    {8388607, -kInf, 0.0, "an infinite capacity is no tank"},
    {8388607, kInf, 0.0, "an infinite capacity is no tank"},
    {8388607, 1e300, 100.0, "any positive finite capacity counts as on"},
    {4194303.5, 1e-300, 50.0, "tiny capacity counts as on"},
    {4194303.5, std::numeric_limits<double>::denorm_min(), 50.0, "tiny capacity counts as on"},
};
// clang-format on

class FuelPercent : public TankdialHost {};

TEST_F(FuelPercent, BothNeedlesConvertTheLevelExactly) {
  host_->Install(0);
  for (const Case& c : kCases) {
    host_->SetValue(297, c.level);
    host_->SetValue(298, c.companion);
    host_->SetValue(299, c.level);
    host_->SetValue(300, c.companion);
    host_->Update();
    EXPECT_EQ(Bits(MainNeedle()->host_value), Bits(c.percent))
        << "main: " << c.why << ": got " << MainNeedle()->host_value;
    EXPECT_EQ(Bits(AuxNeedle()->host_value), Bits(c.percent))
        << "aux: " << c.why << ": got " << AuxNeedle()->host_value;
  }
}

TEST_F(FuelPercent, EachNeedleReadsItsOwnCompanion) {
  host_->SetValue(297, 8388607);
  host_->SetValue(299, 8388607);
  host_->Install(0);
  host_->SetValue(298, 0);
  host_->SetValue(300, 1);
  host_->Update();
  EXPECT_EQ(MainNeedle()->host_value, 0.0);
  EXPECT_EQ(AuxNeedle()->host_value, 100.0);
  host_->SetValue(298, 1);
  host_->SetValue(300, 0);
  host_->Update();
  EXPECT_EQ(MainNeedle()->host_value, 100.0);
  EXPECT_EQ(AuxNeedle()->host_value, 0.0);
}

// One lookup per reading, of the needle's own companion, just before it is used.
TEST_F(FuelPercent, EachReadingLooksUpItsCompanionOnce) {
  host_->Install(0);
  host_->SetValue(297, 4194303.5);
  host_->SetValue(298, 1);
  host_->SetValue(299, 8388607);
  host_->SetValue(300, 1);
  for (int round = 0; round < 2; ++round) {
    host_->ClearTrace();
    host_->Update();
    std::vector<std::string> seen;
    for (const gaugehost::TraceEntry& e : host_->Trace()) {
      if (e.service == "element-list update") continue;
      seen.push_back(e.service + " " + std::to_string(e.args.back()) + (e.note.empty() ? "" : " " + e.note));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"variable lookup 300", "value callback 299 100", "variable lookup 298",
                                              "value callback 297 50"}));
  }
}

// The variables of tankdial's own: the readings look up the very records that
// install bound, and bind nothing more.

class TankdialTrace : public TankdialHost {};

TEST_F(TankdialTrace, ReadingsLookUpTheVariablesInstallBound) {
  host_->Install(0);
  const auto& t = host_->Trace();
  ASSERT_EQ(t.at(1).service, "variable initialize");
  ASSERT_EQ(t.at(2).service, "variable initialize");
  const std::uintptr_t aux = t[1].args.at(0), main = t[2].args.at(0);
  host_->ClearTrace();
  host_->Tick();
  Args looked_up;
  for (const gaugehost::TraceEntry& e : host_->Trace()) {
    EXPECT_NE(e.service, "variable initialize");
    if (e.service == "variable lookup") looked_up.push_back(e.args.at(0));
  }
  EXPECT_EQ(looked_up, (Args{aux, main}));
}

// The dial as the host draws it: every needle at every calibration value points
// along its tick, the labels hide the pivots, the bitmaps keep the rules.

constexpr double kFull = 8388607;

double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class TankdialRender : public TankdialHost {
 protected:
  IndexedImage Bitmap(std::uint32_t id) {
    std::string error;
    auto bitmap = module_->Bitmaps().Load(id, &error);
    EXPECT_TRUE(bitmap) << id << ": " << error;
    return bitmap ? *bitmap : IndexedImage{};
  }
  void Levels(double main_percent, double aux_percent) {
    host_->SetValue(297, main_percent / 100 * kFull);
    host_->SetValue(298, 1);
    host_->SetValue(299, aux_percent / 100 * kFull);
    host_->SetValue(300, 1);
  }
};

bool Marked(const Rgb& c) { return c.r > 150; }  // white lettering or the red mark
bool Ground(const Rgb& c) { return c.r < 70 && c.g < 70 && c.b < 70; }

Rgb FaceAt(const IndexedImage& face, double x, double y) {
  return face.at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

TEST_F(TankdialRender, EachNeedleAtEachCalibrationValuePointsAlongItsTick) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  ASSERT_EQ(face.width, 302);
  host_->Install(0);
  for (gauge::ElementNeedle* needle : {MainNeedle(), AuxNeedle()}) {
    const double px = needle->header.x + 0.5, py = needle->header.y + 0.5;
    for (unsigned i = 0; i < needle->calibration_count; ++i) {
      const gauge::CalibrationPoint& point = needle->calibration[i];
      SCOPED_TRACE(std::to_string(needle->source.token) + " at " + std::to_string(point.value));
      Levels(50, 50);
      host_->SetValue(needle->source.token, point.value / 100 * kFull);
      host_->Settle(100);
      const double angle = *host_->NeedleAngle(needle);
      EXPECT_LT(Gap(angle, gaugehost::Direction(needle->header.x, needle->header.y, point.x, point.y)), 0.01);

      // The tick on the face: marked along the needle's line just short of
      // the scale's arc, dark ground either side of it.
      const double a = angle * kPi / 180;
      const double ux = std::sin(a), uy = -std::cos(a);
      const double d = std::hypot(point.x + 0.5 - px, point.y + 0.5 - py);
      bool on_line = false;
      for (double s : {4.0, 5.0, 6.0}) {
        const double x = px + ux * (d - s), y = py + uy * (d - s);
        on_line = on_line || Marked(FaceAt(face, x, y));
        for (double side : {-5.0, 5.0})
          EXPECT_TRUE(Ground(FaceAt(face, x - uy * side, y + ux * side))) << "beside the tick, " << side;
      }
      EXPECT_TRUE(on_line) << "no tick on the needle's line";

      // The needle itself drawn along that line, where it is broad.
      const std::uint8_t* drawn = host_->Frame().At(int(px + ux * 30), int(py + uy * 30));
      EXPECT_GT(drawn[0] + drawn[1] + drawn[2], 3 * 200);
    }
  }
}

// Each tick as the face's pixels show it, against the angle the host gives its
// needle for the tick's value: found just inside the scale's arc, within 5
// degrees of that angle, white or red on the dark ground.
double Marking(Rgb c) { return std::max(0.0, std::max({c.r, c.g, c.b}) - 100.0); }

TEST_F(TankdialRender, EveryTickStandsWhereTheHostPointsItsNeedle) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  double largest = 0;
  for (const gauge::ElementNeedle* needle : {MainNeedle(), AuxNeedle()}) {
    const gauge::ElementNeedle& n = *needle;
    for (unsigned i = 0; i < n.calibration_count; ++i) {
      const gauge::CalibrationPoint& p = n.calibration[i];
      SCOPED_TRACE(std::to_string(n.source.token) + " at " + std::to_string(p.value));
      const double want = gaugehost::AngleForValue(n.calibration, n.calibration_count, n.header.x, n.header.y, p.value);
      const double d = std::hypot(p.x - n.header.x, p.y - n.header.y);
      const auto ticks =
          gaugehost::FindMarks(face, {n.header.x, n.header.y, d - 6, d - 3, want - 5, want + 5}, Marking, 2.0);
      ASSERT_EQ(ticks.size(), 1u);
      EXPECT_LE(Gap(ticks[0].direction, want), 0.5);
      largest = std::max(largest, Gap(ticks[0].direction, want));
    }
  }
  std::printf("largest needle-to-mark difference %.2f degrees\n", largest);
}

TEST_F(TankdialRender, LabelsHideTheNeedlesAtTheirPivots) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  const struct {
    std::uint32_t id;
    int x, y;
  } labels[] = {{kMainLabelBitmap, 45, 92}, {kAuxLabelBitmap, 219, 95}};
  host_->Install(0);
  for (double percent : {0.0, 50.0, 100.0}) {
    Levels(percent, percent);
    host_->Settle(100);
    const gaugehost::Canvas& frame = host_->Frame();
    for (const auto& label : labels) {
      const IndexedImage image = Bitmap(label.id);
      int differing = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const Rgb want = face.at(label.x + x, label.y + y);
          EXPECT_EQ(image.at(x, y), want) << "label " << label.id << " repeats the face at (" << x << ", " << y << ")";
          const std::uint8_t* got = frame.At(label.x + x, label.y + y);
          differing += got[0] != want.r || got[1] != want.g || got[2] != want.b;
        }
      EXPECT_EQ(differing, 0) << "a needle shows through label " << label.id << " at " << percent;
    }
  }
}

TEST_F(TankdialRender, OneColourTableBlackCornersAndATaperedNeedle) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  for (std::uint32_t id : {kMainLabelBitmap, kAuxLabelBitmap, kNeedleBitmap})
    EXPECT_TRUE(Bitmap(id).palette == face.palette) << id << " has a colour table of its own";

  // Pure black in the corners only, outside the bezel.
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      const bool inside = std::hypot(x + 0.5 - 151, y + 0.5 - 151) < 149;
      const bool corner = std::hypot(std::min(x, 301 - x), std::min(y, 301 - y)) < 4;
      if (inside) {
        EXPECT_FALSE(face.at(x, y).IsPureBlack()) << "(" << x << ", " << y << ")";
      }
      if (corner) {
        EXPECT_TRUE(face.at(x, y).IsPureBlack()) << "(" << x << ", " << y << ")";
      }
    }
  // A screw head in each corner.
  for (int x : {22, 279})
    for (int y : {22, 279}) EXPECT_FALSE(face.at(x, y).IsPureBlack()) << "screw at (" << x << ", " << y << ")";

  // The needle: widest at its left end, tapering to a one-pixel tip at
  // (69, 5); one white pixel alone at (5, 5) marks the pivot.
  const IndexedImage needle = Bitmap(kNeedleBitmap);
  auto white = [&](int x, int y) {
    const Rgb c = needle.at(x, y);
    return c.r > 200 && c.g > 200 && c.b > 200;
  };
  EXPECT_TRUE(white(69, 5));
  EXPECT_FALSE(white(69, 4) || white(69, 6));
  EXPECT_TRUE(white(5, 5));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) {
        EXPECT_TRUE(needle.at(5 + dx, 5 + dy).IsPureBlack()) << dx << "," << dy;
      }
  int previous = needle.height + 1;
  for (int x = 7; x < 70; ++x) {
    int column = 0;
    for (int y = 0; y < needle.height; ++y) {
      column += white(x, y);
      if (!white(x, y)) {
        EXPECT_TRUE(needle.at(x, y).IsPureBlack()) << "(" << x << ", " << y << ")";
      }
    }
    if (x == 7) continue;
    EXPECT_GE(column, 1) << x;
    EXPECT_LE(column, previous) << x;
    previous = column;
  }
}

}  // namespace
}  // namespace tankdial_test
