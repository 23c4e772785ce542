// Checks the committed pictures: their formats, and that each empty seat shows exactly the cabin.
#include <gtest/gtest.h>

#include <string>

#include "bmp_file.h"
#include "seat_plan.h"

namespace paxtrim::art {
namespace {

// Falls back to a default DecodedBmp after recording the failure, so one bad file does not end the
// test. Callers that look up pixels assert a dimension first.
DecodedBmp Load(const std::string& name) {
  auto bytes = ReadBytes(std::string(PICTURES_DIR) + "/" + name);
  if (!bytes) ADD_FAILURE() << "missing " << name;
  auto bmp = bytes ? DecodeBmp(*bytes) : std::nullopt;
  if (bytes && !bmp) ADD_FAILURE() << "not an uncompressed bitmap: " << name;
  return bmp ? *bmp : DecodedBmp{};
}

struct Format {
  const char* name;
  int width;
  int height;
  int bits;
};

TEST(Pictures, HaveTheirSizesAndDepths) {
  // These are the names without a scale suffix, the bitmaps written at the layout's own dpi.
  const Format formats[] = {
      {"banner.bmp", layout::kBannerWidth, layout::kBannerHeight, 24},
      {"cabin.bmp", layout::kCabinPictureWidth, layout::kCabinPictureHeight, 24},
      {"seat_p1_unchecked.bmp", 30, 23, 24},     {"seat_p1_checked.bmp", 30, 23, 24},
      {"seat_p2_unchecked.bmp", 30, 23, 24},     {"seat_p2_checked.bmp", 30, 23, 24},
      {"seat_bottom_unchecked.bmp", 30, 23, 24}, {"seat_bottom_checked.bmp", 30, 23, 24},
      {"seat_top_unchecked.bmp", 30, 23, 24},    {"seat_top_checked.bmp", 30, 23, 24},
      {"seat_grayed.bmp", 19, 14, 4},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    const DecodedBmp bmp = Load(f.name);
    EXPECT_EQ(bmp.image.width, f.width);
    EXPECT_EQ(bmp.image.height, f.height);
    EXPECT_EQ(bmp.bits_per_pixel, f.bits);
  }
}

TEST(Pictures, IconIsOne32PixelImageIn256Colours) {
  auto bytes = ReadBytes(std::string(PICTURES_DIR) + "/paxtrim.ico");
  ASSERT_TRUE(bytes);
  auto icon = DecodeIco(*bytes);
  // Has to be an ASSERT: the lines below dereference the optional.
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 32);
  EXPECT_EQ(icon->bits_per_pixel, 8);
  EXPECT_EQ(icon->palette_size, 256);
  // Transparent corners, an opaque red middle.
  EXPECT_FALSE(icon->opaque[0]);
  // Row 31 times 32 pixels per row is the first pixel of the last row.
  EXPECT_FALSE(icon->opaque[31 * 32]);
  // Index 5 * 32 + 8 = 168 is the pixel (8, 5) whose colour is read next.
  EXPECT_TRUE(icon->opaque[5 * 32 + 8]);
  const Rgb red = icon->image.at(8, 5);
  EXPECT_GT(red.r, 150);
  EXPECT_LT(red.g, 110);
}

// The seat toggle shows its picture's bottom-left colour as its own black fill.
TEST(Pictures, SeatPicturesAreTransparentOnlyWhereBlack) {
  for (const SeatPlan& plan : kSeatPlans) {
    for (const char* state : {"_unchecked.bmp", "_checked.bmp"}) {
      const std::string name = std::string(plan.stem) + state;
      SCOPED_TRACE(name);
      const DecodedBmp bmp = Load(name);
      // Ends the test on a picture of the wrong height, so the lookup of the last row below stays
      // inside the image.
      ASSERT_EQ(bmp.image.height, layout::kSeatToggleHeight);
      EXPECT_EQ(bmp.image.at(0, bmp.image.height - 1), (Rgb{0, 0, 0}));
    }
  }
  // The grayed seat belongs to no plan, so it is checked apart from the loop.
  const DecodedBmp grayed = Load("seat_grayed.bmp");
  ASSERT_EQ(grayed.image.height, 14);
  EXPECT_EQ(grayed.image.at(0, 13), (Rgb{0, 0, 0}));
}

// One unchecked picture serves up to five toggles, so the cabin must repeat the seat identically
// at each of their boxes. The comparison is exact, with no tolerance for a single differing pixel.
TEST(Pictures, EmptySeatEqualsCabinUnderEachToggle) {
  const DecodedBmp cabin = Load("cabin.bmp");
  // The crops below read from this picture, so the test stops here if it is missing or has another
  // width.
  ASSERT_EQ(cabin.image.width, layout::kCabinPictureWidth);
  for (const SeatPlan& plan : kSeatPlans) {
    const DecodedBmp empty = Load(std::string(plan.stem) + "_unchecked.bmp");
    ASSERT_EQ(empty.image.width, layout::kSeatToggleWidth);
    for (int i = 0; i < plan.toggle_count; ++i) {
      const int toggle = plan.toggles[i];
      SCOPED_TRACE("p" + std::to_string(toggle + 1));
      const layout::Point box = SeatBoxOnCabin(toggle);
      const RgbImage under =
          cabin.image.Crop(box.x, box.y, layout::kSeatToggleWidth, layout::kSeatToggleHeight);
      EXPECT_EQ(under.pixels, empty.image.pixels);
    }
  }
}

TEST(Pictures, TakenSeatShowsAPersonInItsDress) {
  struct Case {
    const char* stem;
    bool white;
  };
  for (const Case& c : {Case{"seat_p1", true}, Case{"seat_p2", true}, Case{"seat_bottom", false},
                        Case{"seat_top", false}}) {
    SCOPED_TRACE(c.stem);
    const DecodedBmp empty = Load(std::string(c.stem) + "_unchecked.bmp");
    const DecodedBmp taken = Load(std::string(c.stem) + "_checked.bmp");
    // Needed before the loop, which uses one index for both pictures.
    ASSERT_EQ(empty.image.pixels.size(), taken.image.pixels.size());
    int changed = 0;
    int dress = 0;
    for (std::size_t i = 0; i < taken.image.pixels.size(); ++i) {
      const Rgb p = taken.image.pixels[i];
      // Counts any difference from the empty seat, while dress counts by colour alone. The first
      // shows that somebody was drawn, the second that the right clothes were.
      if (p != empty.image.pixels[i]) ++changed;
      const bool white = p.r > 200 && p.g > 200 && p.b > 200;
      // Blue must also lead red by more than 60, so that white or grey pixels, whose channels are
      // nearly equal, do not count.
      const bool blue = p.b > 140 && p.b > p.r + 60;
      if (c.white ? white : blue) ++dress;
    }
    // The floor is out of 30 * 23 = 690 pixels, so somewhat more than a sixth of the picture has
    // to change.
    EXPECT_GT(changed, 120);
    EXPECT_GT(dress, 25);
  }
}

// Weighted brightness from 0 to 255, green counting most. White text has 255, so the limit of 100
// used below leaves a wide gap between label and ground.
double Luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// White 8-point labels lie on the cabin picture at these places (picture pixels, text box).
TEST(Pictures, LabelPlacesOnTheCabinAreDark) {
  struct Spot {
    const char* label;
    int x, y, w, h;
  };
  // The spots' x and y still include this origin; it is subtracted when the pixel is looked up.
  const layout::Point o = layout::kCabinPictureOrigin;
  const Spot spots[] = {
      {"anzNose", 24, 96, 38, 11},  {"anzRear", 328, 96, 40, 11}, {"anzRwing", 152, 48, 40, 11},
      {"anzLwing", 152, 144, 40, 11}, {"anzPges", 152, 96, 70, 8},
  };
  const DecodedBmp cabin = Load("cabin.bmp");
  // Guards the lookups below, which index the picture directly.
  ASSERT_EQ(cabin.image.width, layout::kCabinPictureWidth);
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.label);
    double brightest = 0;
    for (int y = s.y; y < s.y + s.h; ++y) {
      for (int x = s.x; x < s.x + s.w; ++x) {
        // Taking the brightest pixel of the box means one light spot behind the text fails the
        // label, however dark the rest is.
        brightest = std::max(brightest, Luminance(cabin.image.at(x - o.x, y - o.y)));
      }
    }
    EXPECT_LT(brightest, 100);
  }
}

}  // namespace
}  // namespace paxtrim::art
