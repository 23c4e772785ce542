// The chargedial module through the gauge host: the centre-zero conversion,
// the needle on the face and its swing.
#include <cmath>
#include <cstring>
#include <limits>

#include "chargedial_fixture.h"
#include "needle_motion.h"
#include "trace_checks.h"

namespace chargedial {
namespace {

using gaugehost::Args;
using gauge::CalibrationPoint;

constexpr int kRootX = 9;
using imaging::kPi;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Raw value of variable 352 to dial value, straight through the needle's callback.
TEST_F(ChargedialHost, CentreZeroConversion) {
  // The limits are tried from both sides: 32767 / 65535 is about 0.49999 and passes through,
  // 32767.5 gives exactly 0.5, and from 32768 on the result is held. Not-a-number of either sign
  // fails the callback's x >= -0.5 test and so gives -0.5.
  const struct {
    double raw, want;
  } cases[] = {
      {0, 0.0},
      {13107, 0.2},
      {-13107, -0.2},
      {1, 1 / 65535.0},  // not 65536
      {32767, 32767 / 65535.0},
      {-32767, -32767 / 65535.0},
      {32767.5, 0.5},
      {-32767.5, -0.5},
      {32768, 0.5},
      {65535, 0.5},
      {1e300, 0.5},
      {-32768, -0.5},
      {-1e300, -0.5},
      {kInf, 0.5},
      {-kInf, -0.5},
      {std::numeric_limits<double>::quiet_NaN(), -0.5},
      {-std::numeric_limits<double>::quiet_NaN(), -0.5},
  };
  gauge::TokenVariable& source = Needle()->source;
  for (const auto& c : cases) {
    source.value = c.raw;
    const double got = Needle()->value_callback(&source);
    EXPECT_EQ(got, c.want) << "raw " << c.raw;
    // Bytes are compared because not-a-number is unequal to itself, so == would fail on those rows
    // even with the variable untouched.
    EXPECT_EQ(std::memcmp(&source.value, &c.raw, sizeof c.raw), 0) << "the callback wrote its variable";
  }
  EXPECT_TRUE(host_->Trace().empty()) << "the conversion called a panel service";
}

TEST_F(ChargedialHost, UpdateCallsTheConversionAndNothingElse) {
  host_->Install(0);
  host_->SetValue(352, 13107);
  host_->ClearTrace();
  host_->Update();
  const auto& t = host_->Trace();
  // Two entries: the update the module forwards, then the host's call of the needle callback. A
  // variable lookup made by the callback would add a third.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].service, "element-list update");
  EXPECT_EQ(t[1].service, "value callback");
  EXPECT_EQ(t[1].args, (Args{352}));
  // 65535 / 5 is 13107, so the result is 0.2, written here to 17 significant digits.
  EXPECT_EQ(t[1].note, "0.20000000000000001");
}

// Shortest distance between two angles in degrees, across the wrap: for 359 and 1 the remainder of
// 358 is -2, so the gap is 2.
double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// Whether the frame shows the white needle at dial pixel (x, y).
bool NeedleAt(const gaugehost::Canvas& frame, double x, double y) {
  // Dial x is moved right by the face's offset in the frame; y needs no shift because the face
  // sits at y 0.
  const std::uint8_t* p = frame.At(kRootX + int(std::floor(x)), int(std::floor(y)));
  return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

TEST_F(ChargedialHost, NeedleAtEachCalibrationValuePointsAtItsPoint) {
  // The last two rows lie far outside the scale; the callback holds them at -0.5 and 0.5, so they
  // must give the same angles as the end points.
  const struct {
    double raw;
    int point;
  } cases[] = {{-32767.5, 0}, {0, 1}, {32767.5, 2}, {-1e9, 0}, {1e9, 2}};
  host_->Install(0);
  for (const auto& c : cases) {
    host_->SetValue(352, c.raw);
    host_->Settle(100);
    const CalibrationPoint& p = Needle()->calibration[c.point];
    const double want = gaugehost::Direction(151, 224, p.x, p.y);
    EXPECT_LT(Gap(*host_->NeedleAngle(Needle()), want), 1e-9) << "raw " << c.raw;
    // The visible part runs from 57 to 125 pixels out along that direction.
    const double a = want * kPi / 180.0, dx = std::sin(a), dy = -std::cos(a);
    // The added 0.5 starts the ray at the centre of the pivot pixel. Angle 0 points up and y grows
    // downward, hence the minus on the cosine: at r 90 and angle 0 the sample is pixel (151, 134).
    for (double r : {60.0, 90.0, 122.0})
      EXPECT_TRUE(NeedleAt(host_->Frame(), 151.5 + r * dx, 224.5 + r * dy)) << "raw " << c.raw << " r " << r;
    // One radius short of the visible part and one beyond its tip.
    for (double r : {50.0, 129.0})
      EXPECT_FALSE(NeedleAt(host_->Frame(), 151.5 + r * dx, 224.5 + r * dy)) << "raw " << c.raw << " r " << r;
  }
}

TEST_F(ChargedialHost, NeedleTipAtZeroStandsUnderTheZeroMark) {
  host_->Install(0);
  host_->Tick();
  // The zero point (151, 89) shares the pivot's x, so the needle stands upright. Its tip is 125
  // pixels above the pivot at y 224, near row 99: row 100 is lit and row 97 is clear.
  EXPECT_TRUE(NeedleAt(host_->Frame(), 151, 100));
  EXPECT_FALSE(NeedleAt(host_->Frame(), 151, 97));
}

// The end points lie about 39.81 degrees left and 38.85 degrees right of upright, 78.66 in total.
// Thirteen ticks of 6 degrees cover 78, and the fourteenth covers the rest. Moving the pivot, an
// end point or the tick limit changes this count.
TEST_F(ChargedialHost, FullSwingTakesFourteenTicksAtSixDegrees) {
  host_->Install(0);
  for (double from : {-32767.5, 32767.5}) {
    host_->SetValue(352, from);
    host_->Settle(100);
    host_->SetValue(352, -from);
    const double target =
        gaugehost::Direction(151, 224, Needle()->calibration[from < 0 ? 2 : 0].x, Needle()->calibration[from < 0 ? 2 : 0].y);
    int ticks = 0;
    // The cap of 100 ends the loop for a needle that does not arrive; the count check below then
    // fails.
    for (double before = *host_->NeedleAngle(Needle()); Gap(before, target) > 1e-9 && ticks < 100; ++ticks) {
      host_->Tick();
      const double now = *host_->NeedleAngle(Needle());
      ASSERT_LE(Gap(now, before), 6.0 + 1e-9);
      before = now;
    }
    EXPECT_EQ(ticks, 14) << "from " << from;
  }
}

TEST_F(ChargedialHost, FrameHoldsTheFaceAtTheRootPosition) {
  host_->SetValue(352, -32767.5);  // needle clear of the right half
  host_->Install(0);
  host_->Tick();
  const gaugehost::Canvas& frame = host_->Frame();
  ASSERT_EQ(frame.width, kRootX + 302);
  ASSERT_EQ(frame.height, 302);
  std::string error;
  const auto face = module_->Bitmaps().Load(4096, &error);
  ASSERT_TRUE(face) << error;
  for (int y = 0; y < 302; ++y) {
    for (int x = 0; x < kRootX; ++x) ASSERT_EQ(frame.At(x, y)[3], 0) << x << ", " << y;
    // Columns from 160 on are right of the pivot at 151, and the needle points up and to the left,
    // so only face pixels are compared.
    for (int x = 160; x < 302; ++x) {
      const imaging::Rgb c = face->at(x, y);
      const std::uint8_t* p = frame.At(kRootX + x, y);
      // The face is drawn with pure black as transparent, so such pixels keep alpha 0, while the
      // others must arrive with their colour unchanged and alpha 255.
      if (c.IsPureBlack()) {
        ASSERT_EQ(p[3], 0) << x << ", " << y;
      } else {
        ASSERT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{c.r, c.g, c.b, 255})) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace chargedial
