// The dial as the host draws it: every needle at every calibration value
// points along its tick, the labels hide the pivots, the bitmaps keep the rules.
#include <cmath>

#include "needle_motion.h"
#include "tankdial_bitmaps.h"
#include "tankdial_fixture.h"

namespace tankdial_test {
namespace {

using imaging::IndexedImage;
using imaging::Rgb;

// The raw reading that stands for a full tank. Percentages are scaled by it, so 50 percent is
// written to the host as 4194303.5.
constexpr double kFull = 8388607;
using imaging::kPi;

// The smaller angle between two directions in degrees. The remainder folds the difference into
// -180 to 180, so 359 and 1 are 2 apart and not 358.
double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class TankdialRender : public TankdialHost {
 protected:
  // A failed load is recorded without ending the test and gives back an empty image, so a caller
  // that goes on to index pixels depends on the load having worked.
  IndexedImage Bitmap(std::uint32_t id) {
    std::string error;
    auto bitmap = module_->Bitmaps().Load(id, &error);
    EXPECT_TRUE(bitmap) << id << ": " << error;
    return bitmap ? *bitmap : IndexedImage{};
  }
  // Sets both tanks at once, together with variables 298 and 300. Those two must not be 0, or the
  // needles would read 0 whatever the level.
  void Levels(double main_percent, double aux_percent) {
    host_->SetValue(297, main_percent / 100 * kFull);
    host_->SetValue(298, 1);
    host_->SetValue(299, aux_percent / 100 * kFull);
    host_->SetValue(300, 1);
  }
};

bool Marked(const Rgb& c) { return c.r > 150; }  // white lettering or the red mark
// Darker than 70 in all three channels. A pixel whose red lies from 70 to 150 is neither ground
// nor marked, so a blurred edge passes for neither.
bool Ground(const Rgb& c) { return c.r < 70 && c.g < 70 && c.b < 70; }

// Takes a point in continuous coordinates to the pixel that contains it: (223.5, 150.5) gives
// pixel (223, 150).
Rgb FaceAt(const IndexedImage& face, double x, double y) {
  return face.at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

TEST_F(TankdialRender, EachNeedleAtEachCalibrationValuePointsAlongItsTick) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  ASSERT_EQ(face.width, 302);
  host_->Install(0);
  for (gauge::ElementNeedle* needle : {MainNeedle(), AuxNeedle()}) {
    // Half a pixel is added to reach the middle of the pivot's pixel; the calibration point gets
    // the same shift below, so distances agree.
    const double px = needle->header.x + 0.5, py = needle->header.y + 0.5;
    for (unsigned i = 0; i < needle->calibration_count; ++i) {
      const gauge::CalibrationPoint& point = needle->calibration[i];
      SCOPED_TRACE(std::to_string(needle->source.token) + " at " + std::to_string(point.value));
      // Puts both needles at half scale and sets their companion variables; the next line then
      // overrides the level of the needle under test alone.
      Levels(50, 50);
      // Calibration values are percentages, so 75 becomes a raw reading of 6291455.25.
      host_->SetValue(needle->source.token, point.value / 100 * kFull);
      // These needles turn at most 6 degrees in a tick, so a single tick would often leave them
      // short of the new reading.
      host_->Settle(100);
      const double angle = *host_->NeedleAngle(needle);
      EXPECT_LT(Gap(angle, gaugehost::Direction(needle->header.x, needle->header.y, point.x, point.y)), 0.01);

      // The tick on the face: marked along the needle's line just short of
      // the scale's arc, dark ground either side of it.
      const double a = angle * kPi / 180;
      // The unit vector along the needle, for an angle clockwise from straight up with y growing
      // downwards: 0 degrees gives (0, -1) and 90 gives (1, 0).
      const double ux = std::sin(a), uy = -std::cos(a);
      // Distance from pivot to calibration point. For the main needle at 50 percent that is from
      // (70, 150) to (147, 145), about 77.2 pixels.
      const double d = std::hypot(point.x + 0.5 - px, point.y + 0.5 - py);
      bool on_line = false;
      // A mark at one of the three depths is enough, but the ground beside the line must be dark
      // at all three.
      for (double s : {4.0, 5.0, 6.0}) {
        const double x = px + ux * (d - s), y = py + uy * (d - s);
        on_line = on_line || Marked(FaceAt(face, x, y));
        // (-uy, ux) is the needle's direction turned by a quarter, so this steps five pixels to
        // either side of the line.
        for (double side : {-5.0, 5.0})
          EXPECT_TRUE(Ground(FaceAt(face, x - uy * side, y + ux * side))) << "beside the tick, " << side;
      }
      EXPECT_TRUE(on_line) << "no tick on the needle's line";

      // The needle itself drawn along that line, where it is broad.
      const std::uint8_t* drawn = host_->Frame().At(int(px + ux * 30), int(py + uy * 30));
      // The three channels must sum to more than 600, which only a nearly white pixel reaches; the
      // dark face under the needle could not.
      EXPECT_GT(drawn[0] + drawn[1] + drawn[2], 3 * 200);
    }
  }
}

TEST_F(TankdialRender, LabelsHideTheNeedlesAtTheirPivots) {
  const IndexedImage face = Bitmap(kFaceBitmap);
  // The top left corner of each label on the face. The rectangles take in the pivots: the main
  // label spans x from 45 to 77 and the main pivot is at x 70.
  const struct {
    std::uint32_t id;
    int x, y;
  } labels[] = {{kMainLabelBitmap, 45, 92}, {kAuxLabelBitmap, 219, 95}};
  host_->Install(0);
  // Empty, half and full turn the needles to different sides, so different parts of them would
  // show if a label failed to cover.
  for (double percent : {0.0, 50.0, 100.0}) {
    Levels(percent, percent);
    host_->Settle(100);
    const gaugehost::Canvas& frame = host_->Frame();
    for (const auto& label : labels) {
      const IndexedImage image = Bitmap(label.id);
      int differing = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          // The label's bitmap repeats the face beneath it, so this one face pixel is the expected
          // value both for the bitmap and for the finished frame.
          const Rgb want = face.at(label.x + x, label.y + y);
          EXPECT_EQ(image.at(x, y), want) << "label " << label.id << " repeats the face at (" << x << ", " << y << ")";
          const std::uint8_t* got = frame.At(label.x + x, label.y + y);
          // Counted and checked once per label, so a needle showing through gives one failure and
          // not one for each pixel.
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
      // Distance from the pixel's middle to the centre of the 302 pixel face. Pixels that are
      // neither inside nor in a corner are left unchecked.
      const bool inside = std::hypot(x + 0.5 - 151, y + 0.5 - 151) < 149;
      // Mirrors the pixel into the top left quarter, so one distance serves all four corners:
      // (300, 2) becomes (1, 2), about 2.2 away.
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
  // One more than a column can hold, so the first width compared always passes.
  int previous = needle.height + 1;
  // Starts beyond the pivot mark, whose white pixel and black surround take up columns 4 to 6.
  for (int x = 7; x < 70; ++x) {
    int column = 0;
    for (int y = 0; y < needle.height; ++y) {
      column += white(x, y);
      if (!white(x, y)) {
        EXPECT_TRUE(needle.at(x, y).IsPureBlack()) << "(" << x << ", " << y << ")";
      }
    }
    // Column 7 is held to pure black or white but not to the taper, so the widths are compared
    // from column 8 on.
    if (x == 7) continue;
    EXPECT_GE(column, 1) << x;
    // Neighbouring columns may be equally wide, but none may be wider than the one to its left.
    EXPECT_LE(column, previous) << x;
    previous = column;
  }
}

}  // namespace
}  // namespace tankdial_test
