// The committed meter bitmaps against the layout they were drawn to.
#include <gtest/gtest.h>

#include <cmath>

#include "bmp_file.h"
#include "geometry.h"
#include "meter_face.h"

namespace chargedial::art {
namespace {

using imaging::kPi;

// Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. A missing or undecodable file gives an empty image, which the size checks in the tests
// then reject.
imaging::IndexedImage Load(const char* name) {
  const auto bytes = imaging::ReadBytes(std::string(CHARGEDIAL_ART) + "/" + name);
  EXPECT_TRUE(bytes) << name;
  std::string error;
  auto image = bytes ? imaging::DecodeBmp(*bytes, &error) : std::nullopt;
  EXPECT_TRUE(image) << name << ": " << error;
  return image ? image->indexed : imaging::IndexedImage{};
}

// Cream, or most of the way from the face to it.
bool IsFigure(imaging::Rgb c) { return c.r > 150 && c.g > 140 && c.b > 100 && c.b < 200; }

// The face is decoded once for the suite and shared through a static pointer; the tests just read
// it, so their order does not matter.
class MeterFace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { face_ = new imaging::IndexedImage(Load("face.bmp")); }
  static void TearDownTestSuite() { delete face_; }
  static imaging::Rgb At(int x, int y) { return face_->at(x, y); }
  // The half pixel measures from the middle of a pixel, not its corner.
  static double FromCentre(int x, int y) { return std::hypot(x + 0.5 - kCentreX, y + 0.5 - kCentreY); }
  // Whether any figure pixel lies within a pixel of the point `r` from the scale centre at `degrees`.
  static bool FigureNear(double degrees, double r) {
    // Floor picks the pixel that contains the point; the 3 by 3 block round it then allows for
    // rounding and soft edges.
    const double a = degrees * kPi / 180.0;
    const int x = int(std::floor(kScaleX + r * std::sin(a))), y = int(std::floor(kScaleY - r * std::cos(a)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (IsFigure(At(x + dx, y + dy))) return true;
    return false;
  }
  static imaging::IndexedImage* face_;
};
imaging::IndexedImage* MeterFace::face_ = nullptr;

TEST_F(MeterFace, PureBlackExactlyOutsideTheRing) {
  ASSERT_EQ(face_->width, 302);
  ASSERT_EQ(face_->height, 302);
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      const double r = FromCentre(x, y);
      // Pixels from 149.25 to 150.75 out are left unjudged, since the antialiased edge may fall on
      // either side of black there.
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
      // Stops 3 pixels short of the inner radius, to keep the soft edge of the lip out of the
      // counts.
      if (FromCentre(x, y) > kRingInner - 3) continue;
      const imaging::Rgb c = At(x, y);
      if (y < kPlateTop) {
        ++upper;
        face += c == kFaceColour;
      } else if (y > kPlateTop + 2 && std::abs(x + 0.5 - kCentreX) < 95) {  // clear of its screws
        ++plate;
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        sum_sq += double(c.g) * c.g;
      }
    }
  // A quarter is left for pixels that are rightly not plain face colour: the rim's shadow, the
  // arcs, the marks and the lettering.
  EXPECT_GT(face, upper * 3 / 4);
  const imaging::Rgb want = kPlateColour;
  EXPECT_NEAR(sum[0] / plate, want.r, 3);
  EXPECT_NEAR(sum[1] / plate, want.g, 3);
  EXPECT_NEAR(sum[2] / plate, want.b, 3);
  const double mean = sum[1] / plate;
  // Standard deviation of green, as the mean of the squares less the square of the mean. A flat
  // plate would give 0 and still pass the three averages above.
  EXPECT_GT(std::sqrt(sum_sq / plate - mean * mean), 1.5) << "the plate has no texture";
  EXPECT_FALSE(IsFigure(At(int(kCentreX), kPlateTop - 1)));
}

TEST_F(MeterFace, ZeroMarkCoversColumns149To151OverTheMiddlePoint) {
  const ScalePoint& zero = kScale[1];
  // Ten rows, from zero.y - 3 up to zero.y - 12. The neighbouring columns are tested just in the
  // last two, because lower down the arc lines themselves colour columns 148 and 152.
  for (int y = zero.y - 3; y > zero.y - 13; --y) {  // from the arc outwards
    for (int x = 149; x <= 151; ++x) EXPECT_TRUE(IsFigure(At(x, y))) << x << ", " << y;
    if (y < zero.y - 10) {  // above the outer line
      EXPECT_FALSE(IsFigure(At(148, y))) << y;
      EXPECT_FALSE(IsFigure(At(152, y))) << y;
    }
  }
  EXPECT_FALSE(IsFigure(At(zero.x, zero.y)));  // just inside the arc
}

TEST_F(MeterFace, ArcAndMarksStandWhereTheScaleSays) {
  // Half a degree is trimmed from each end, so the samples stay on the drawn arcs.
  for (double a = kArcLeft + 0.5; a < kArcRight - 0.5; a += 1.0) {
    EXPECT_TRUE(FigureNear(a, kArcInner)) << a;
    EXPECT_TRUE(FigureNear(a, kArcOuter)) << a;
    // Radius 141.5, midway between the two lines, must be empty except near a mark. The remainder
    // is the signed distance to the nearest multiple of 12: 13 degrees gives 1 and is excused, 18
    // gives 6 in size and is not.
    EXPECT_FALSE(FigureNear(a, (kArcInner + kArcOuter) / 2) && std::fabs(std::remainder(a, kTenMark)) > 2) << a;
  }
  EXPECT_FALSE(FigureNear(kArcLeft - 2, kArcOuter));
  EXPECT_FALSE(FigureNear(kArcRight + 2, kArcOuter));
  // Radius 149 lies beyond the outer line at 145, so the mark alone can put a figure pixel there.
  for (double a : {-kTenMark, kTenMark}) EXPECT_TRUE(FigureNear(a, kMarkOuter - 2)) << a;
  for (double a : {-kEndMark, kEndMark})
    for (double r = kEndMarkInner + 1; r < kEndMarkOuter; r += 2) EXPECT_TRUE(FigureNear(a, r)) << a << " " << r;
  // The calibration ends lie a few degrees beyond the 25 marks, clear of them.
  for (const ScalePoint& p : {kScale[0], kScale[2]}) EXPECT_FALSE(IsFigure(At(p.x, p.y)));
}

TEST_F(MeterFace, VoltsFillsItsRowsUnderTheArc) {
  // Rows are scanned downwards, so first stays at the topmost row with ink while last moves on to
  // the lowest. With no ink both remain -1 and the checks fail.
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
  const imaging::IndexedImage needle = Load("needle.bmp");
  ASSERT_EQ(needle.width, 127);
  ASSERT_EQ(needle.height, 5);
  // Last white column of each row, inclusive. Written out here, not taken from the layout header,
  // so that a changed header cannot move the expectation with it.
  const int row_end[5] = {120, 123, 126, 123, 120};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 127; ++x) {
      const bool white = x >= 58 && x <= row_end[y];
      const imaging::Rgb c = needle.at(x, y);
      // Comparing vectors makes a failure print the three channel values.
      EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (white ? std::vector<int>{255, 255, 255} : std::vector<int>{0, 0, 0}))
          << x << ", " << y;
    }
}

}  // namespace
}  // namespace chargedial::art
