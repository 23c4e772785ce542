// chargedial through the gauge host: the tests every module passes, on its row;
// the centre-zero conversion, the needle on the face and its swing; and the
// bitmaps the module carries against the layout they were drawn to.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "chargedial_row.h"
#include "chargedial_scale.h"
#include "face_marks.h"
#include "geometry.h"
#include "module_conformance.h"
#include "module_host.h"
#include "needle_motion.h"
#include "trace_checks.h"

namespace chargedial_test {
namespace {

using namespace chargedial;
using gauge::CalibrationPoint;
using gaugehost::Args;
using gaugehost::ModuleConformance;
using imaging::kPi;

INSTANTIATE_TEST_SUITE_P(Chargedial, ModuleConformance, ::testing::Values(kRow));

class ChargedialHost : public gaugehost::ModuleHost {
 protected:
  ChargedialHost() : ModuleHost(kRow) {}
  gauge::ElementNeedle* Needle() const { return tree_.needles.at(0); }
};

constexpr int kRootX = 9;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Raw value of variable 352 to dial value, straight through the needle's callback.
TEST_F(ChargedialHost, CentreZeroConversion) {
  // clang-format off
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
      {std::numeric_limits<double>::quiet_NaN(), 0.0},  // no reading: the centre zero
      {-std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  // clang-format on
  gauge::TokenVariable& source = Needle()->source;
  for (const auto& c : cases) {
    source.value = c.raw;
    const double got = Needle()->value_callback(&source);
    EXPECT_EQ(got, c.want) << "raw " << c.raw;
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
  const struct {
    double raw;
    int point;
  } cases[] = {{-32767.5, 0}, {0, 1}, {32767.5, 2}, {-1e9, 0}, {1e9, 2}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  host_->Install(0);
  for (const auto& c : cases) {
    host_->SetValue(352, c.raw);
    host_->Settle(100);
    const CalibrationPoint& p = Needle()->calibration[c.point];
    const double want = gaugehost::Direction(151, 224, p.x, p.y);
    EXPECT_LT(Gap(*host_->NeedleAngle(Needle()), want), 1e-9) << "raw " << c.raw;
    // The visible part runs from 57 to 125 pixels out along that direction.
    const double a = want * kPi / 180.0, dx = std::sin(a), dy = -std::cos(a);
    for (double r : {60.0, 90.0, 122.0})
      EXPECT_TRUE(NeedleAt(host_->Frame(), 151.5 + r * dx, 224.5 + r * dy)) << "raw " << c.raw << " r " << r;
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

TEST_F(ChargedialHost, FullSwingTakesFourteenTicksAtSixDegrees) {
  host_->Install(0);
  for (double from : {-32767.5, 32767.5}) {
    host_->SetValue(352, from);
    host_->Settle(100);
    host_->SetValue(352, -from);
    const double target = gaugehost::Direction(151, 224, Needle()->calibration[from < 0 ? 2 : 0].x,
                                               Needle()->calibration[from < 0 ? 2 : 0].y);
    int ticks = 0;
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

// The bitmaps as the module carries them, against the layout they were drawn to.

// A bitmap as the module carries it.
imaging::IndexedImage Load(std::uint32_t id) {
  std::string error;
  auto image = gaugehost::OpenModuleUnderTest(kRow)->Bitmaps().Load(id, &error);
  EXPECT_TRUE(image) << id << ": " << error;
  return image ? *image : imaging::IndexedImage{};
}

// Cream, or most of the way from the face to it.
bool IsFigure(imaging::Rgb c) { return c.r > 150 && c.g > 140 && c.b > 100 && c.b < 200; }

class MeterFace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { face_ = new imaging::IndexedImage(Load(4096)); }
  static void TearDownTestSuite() { delete face_; }
  static imaging::Rgb At(int x, int y) { return face_->at(x, y); }
  static double FromCentre(int x, int y) { return std::hypot(x + 0.5 - kCentreX, y + 0.5 - kCentreY); }
  static imaging::IndexedImage* face_;
};
imaging::IndexedImage* MeterFace::face_ = nullptr;

TEST_F(MeterFace, PureBlackExactlyOutsideTheRing) {
  ASSERT_EQ(face_->width, 302);
  ASSERT_EQ(face_->height, 302);
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      const double r = FromCentre(x, y);
      if (r > kRingOuter + 0.75) {
        ASSERT_TRUE(At(x, y).IsPureBlack()) << x << ", " << y;
      } else if (r < kRingOuter - 0.75) {
        ASSERT_FALSE(At(x, y).IsPureBlack()) << x << ", " << y;
      }
    }
}

TEST_F(MeterFace, NearBlackAboveThePlateAndTexturedGreyPlateBelow) {
  int face = 0, upper = 0;
  double sum[3] = {}, sum_sq = 0;
  int plate = 0;
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      if (FromCentre(x, y) > kRingInner - 3) continue;
      const imaging::Rgb c = At(x, y);
      if (y < kPlateTop) {
        ++upper;
        face += c == imaging::Rgb{0, 4, 12};                                // the face colour
      } else if (y > kPlateTop + 2 && std::abs(x + 0.5 - kCentreX) < 95) {  // clear of its screws
        ++plate;
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        sum_sq += double(c.g) * c.g;
      }
    }
  EXPECT_GT(face, upper * 3 / 4);
  const imaging::Rgb want = {40, 50, 60};  // the plate colour
  EXPECT_NEAR(sum[0] / plate, want.r, 3);
  EXPECT_NEAR(sum[1] / plate, want.g, 3);
  EXPECT_NEAR(sum[2] / plate, want.b, 3);
  const double mean = sum[1] / plate;
  EXPECT_GT(std::sqrt(sum_sq / plate - mean * mean), 1.5) << "the plate has no texture";
  EXPECT_FALSE(IsFigure(At(int(kCentreX), kPlateTop - 1)));
}

// The needle's middle column at zero is the pivot's, 151.
TEST_F(MeterFace, ZeroMarkCoversColumns150To152OverTheNeedleAtZero) {
  const ScalePoint& zero = kScale[1];
  for (int y = zero.y - 3; y > zero.y - 13; --y) {  // from the arc outwards
    for (int x = 150; x <= 152; ++x) EXPECT_TRUE(IsFigure(At(x, y))) << x << ", " << y;
    if (y < zero.y - 10) {  // above the outer line
      EXPECT_FALSE(IsFigure(At(149, y))) << y;
      EXPECT_FALSE(IsFigure(At(153, y))) << y;
    }
  }
  EXPECT_FALSE(IsFigure(At(zero.x, zero.y)));  // just inside the arc
}

// The face's marks and figures as its pixels show them, against the angle the
// host gives the needle for each mark's value: the face reads 50 times it.
class MeterMarks : public ChargedialHost {
 protected:
  void SetUp() override {
    ChargedialHost::SetUp();
    std::string error;
    const auto face = module_->Bitmaps().Load(4096, &error);
    ASSERT_TRUE(face) << error;
    face_ = *face;
  }
  double NeedleAt(double value) const {
    const gauge::ElementNeedle& n = *Needle();
    return gaugehost::AngleForValue(n.calibration, n.calibration_count, n.header.x, n.header.y, value);
  }
  // Marks crossing the ring `inner` to `outer` from the pivot, on the scale's side of the dial.
  std::vector<gaugehost::FaceMark> Find(double inner, double outer, double gap) const {
    return gaugehost::FindMarks(face_, {Needle()->header.x, Needle()->header.y, inner, outer, 316, 44}, Cream, gap);
  }
  static double Cream(imaging::Rgb c) { return std::max(0.0, (c.r + c.g + c.b) / 3.0 - 80); }
  imaging::IndexedImage face_;
};

TEST_F(MeterMarks, EachMarkAndFigureStandsWhereTheNeedlePointsForIt) {
  const double values[] = {-0.5, -0.2, 0.0, 0.2, 0.5};
  const auto marks = Find(139.5, 143.5, 0.8);  // between the arc's two lines
  const auto figures = Find(152.0, 170.0, 3.0);
  ASSERT_EQ(marks.size(), 5u);
  ASSERT_EQ(figures.size(), 5u);
  double largest = 0;
  for (int i = 0; i < 5; ++i) {
    const double off = Gap(marks[i].direction, NeedleAt(values[i]));
    EXPECT_LE(off, 0.5) << "mark " << values[i] * 50;
    largest = std::max(largest, off);
    EXPECT_LE(Gap(figures[i].box_direction, marks[i].direction), 1.0) << "figure " << values[i] * 50;
  }
  std::printf("largest needle-to-mark difference %.2f degrees\n", largest);
}

// The arc's lines run across the whole deflection, and end under the end marks.
TEST_F(MeterMarks, ArcSpansTheNeedlesWholeDeflection) {
  const double left = NeedleAt(-0.5), right = NeedleAt(0.5);
  for (double r : {138.0, 145.0}) {
    const auto line = Find(r - 1, r + 1, 0.8);
    ASSERT_EQ(line.size(), 1u) << r;
    const double before_left = std::remainder(left - line[0].first, 360.0);
    const double beyond_right = std::remainder(line[0].last - right, 360.0);
    EXPECT_GE(before_left, 0.0) << r;
    EXPECT_LE(before_left, 1.5) << r;
    EXPECT_GE(beyond_right, 0.0) << r;
    EXPECT_LE(beyond_right, 1.5) << r;
  }
}

TEST_F(MeterFace, VoltsFillsItsRowsUnderTheArc) {
  int first = -1, last = -1;
  for (int y = 98; y < 140; ++y)  // below the arc's lines
    for (int x = 110; x < 192; ++x)
      if (IsFigure(At(x, y))) {
        if (first < 0) first = y;
        last = y;
      }
  EXPECT_EQ(first, kVoltsTop);
  EXPECT_EQ(last, kVoltsBottom);
}

TEST(MeterNeedle, WhiteOuterPartWithPointedTipOnBlack) {
  const imaging::IndexedImage needle = Load(8192);
  ASSERT_EQ(needle.width, 127);
  ASSERT_EQ(needle.height, 5);
  const int row_end[5] = {120, 123, 126, 123, 120};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 127; ++x) {
      const bool white = x >= 58 && x <= row_end[y];
      const imaging::Rgb c = needle.at(x, y);
      EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}),
                (white ? std::vector<int>{255, 255, 255} : std::vector<int>{0, 0, 0}))
          << x << ", " << y;
    }
}

}  // namespace
}  // namespace chargedial_test
