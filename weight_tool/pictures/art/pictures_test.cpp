// Checks the committed pictures: their formats, and that each empty seat shows exactly the cabin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bmp_file.h"
#include "png_picture.h"
#include "seat_plan.h"

namespace paxtrim::art {
namespace {

// ADD_FAILURE marks the test as failed but lets it run on, so the caller still gets an empty
// optional and has to test it before use.
std::optional<Bytes> Read(const std::string& name) {
  auto bytes = ReadBytes(std::string(PICTURES_DIR) + "/" + name);
  if (!bytes) ADD_FAILURE() << "missing " << name;
  return bytes;
}

// A missing file and one that does not decode are reported with different messages, and both give
// an empty image. Tests that index into the result therefore assert a size first.
RgbImage Load(const std::string& name) {
  const auto bytes = Read(name);
  auto picture = bytes ? paxtrim::DecodePng(bytes->data(), bytes->size()) : std::nullopt;
  if (bytes && !picture) ADD_FAILURE() << "not a PNG file: " << name;
  if (!picture) return {};
  RgbImage image(picture->width, picture->height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // The pixel is 0x00RRGGBB and each cast keeps only the low eight bits: 0x00C86432 gives red
    // 0xC8 (200), green 0x64 (100) and blue 0x32 (50).
    const std::uint32_t p = picture->pixels[i];
    image.pixels[i] =
        Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }
  return image;
}

RgbImage LoadAt(const std::string& stem, int dpi) { return Load(PictureFileName(stem, dpi)); }

int At(int length, int dpi) { return layout::ScaledLength(length, dpi); }

// What a PNG file's header says (the IHDR chunk, which the format puts first).
struct PngHeader {
  int width, height, bit_depth, colour_type;
};

// Reads fixed offsets without a PNG decoder. The least size of 33 is the 8-byte signature plus the
// whole IHDR chunk: 4 bytes of length, 4 of type, 13 of data and 4 of checksum. A missing or
// shorter file gives a header of zeros, which then fails the comparisons in the test.
PngHeader HeaderOf(const std::string& name) {
  const auto bytes = Read(name);
  if (!bytes || bytes->size() < 33) return {};
  const auto big = [&](std::size_t at) {
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 1, 44 make 1 * 256 + 44
    // = 300.
    return (*bytes)[at] << 24 | (*bytes)[at + 1] << 16 | (*bytes)[at + 2] << 8 | (*bytes)[at + 3];
  };
  // After the 8 signature bytes come the chunk length, 13, and its type. These 16 bytes are why
  // the width is read at 16, the height at 20, the bit depth at 24 and the colour type at 25.
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes->begin())) << name;
  return {big(16), big(20), (*bytes)[24], (*bytes)[25]};
}

// Colour type 2 is RGB, 3 a colour table.
TEST(Pictures, HaveTheirSizesAndDepths) {
  // clang-format off
  const struct {
    const char* name;
    PngHeader header;
  } cases[] = {
      {"banner.png", {layout::kBannerSize.width, layout::kBannerSize.height, 8, 2}},
      {"cabin.png", {layout::kCabinSize.width, layout::kCabinSize.height, 8, 2}},
      {"seat_p1_unchecked.png", {30, 23, 8, 2}},     {"seat_p1_checked.png", {30, 23, 8, 2}},
      {"seat_p2_unchecked.png", {30, 23, 8, 2}},     {"seat_p2_checked.png", {30, 23, 8, 2}},
      {"seat_bottom_unchecked.png", {30, 23, 8, 2}}, {"seat_bottom_checked.png", {30, 23, 8, 2}},
      {"seat_top_unchecked.png", {30, 23, 8, 2}},    {"seat_top_checked.png", {30, 23, 8, 2}},
      {"seat_grayed.png", {19, 14, 4, 3}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PngHeader header = HeaderOf(c.name);
    EXPECT_EQ(header.width, c.header.width);
    EXPECT_EQ(header.height, c.header.height);
    EXPECT_EQ(header.bit_depth, c.header.bit_depth);
    EXPECT_EQ(header.colour_type, c.header.colour_type);
  }
}

// The window reads each file with the decoder this test uses: it must give back every pixel drawn.
TEST(Pictures, DecodeToTheirDrawingPixelForPixel) {
  for (const int dpi : kPictureDpis) {
    SCOPED_TRACE(dpi);
    // Comparing the pixel vectors checks their number and order but not the width, which the size
    // tests cover.
    EXPECT_EQ(LoadAt("banner", dpi).pixels, DrawBanner(dpi).pixels);
    EXPECT_EQ(LoadAt("cabin", dpi).pixels, DrawCabin(dpi).pixels);
    for (const SeatPlan& plan : kSeatPlans) {
      const SeatPictures seat = DrawSeat(plan.kind, dpi);
      EXPECT_EQ(LoadAt(std::string(plan.stem) + "_unchecked", dpi).pixels, seat.empty.pixels) << plan.stem;
      EXPECT_EQ(LoadAt(std::string(plan.stem) + "_checked", dpi).pixels, seat.taken.pixels) << plan.stem;
    }
  }
  const RgbImage grayed = DrawGrayedSeat();
  // The file holds at most 16 colours, so the expected picture goes through the same reduction as
  // when it was written; the raw drawing could differ from it.
  const IndexedImage indexed = Quantise(grayed, 16);
  RgbImage expected(grayed.width, grayed.height);
  for (int y = 0; y < grayed.height; ++y) {
    for (int x = 0; x < grayed.width; ++x) expected.at(x, y) = indexed.at(x, y);
  }
  EXPECT_EQ(Load("seat_grayed.png").pixels, expected.pixels);
}

TEST(Pictures, EachScaleHasItsScaledSizes) {
  for (const int dpi : kPictureDpis) {
    SCOPED_TRACE(dpi);
    const RgbImage banner = LoadAt("banner", dpi);
    // The wanted sizes come from the layout's own scaling, not from the drawing code, so picture
    // and layout cannot drift apart unnoticed.
    EXPECT_EQ(banner.width, At(layout::kBannerSize.width, dpi));
    EXPECT_EQ(banner.height, At(layout::kBannerSize.height, dpi));
    const RgbImage cabin = LoadAt("cabin", dpi);
    EXPECT_EQ(cabin.width, At(layout::kCabinSize.width, dpi));
    EXPECT_EQ(cabin.height, At(layout::kCabinSize.height, dpi));
    for (const SeatPlan& plan : kSeatPlans) {
      for (const char* state : {"_unchecked", "_checked"}) {
        const RgbImage seat = LoadAt(std::string(plan.stem) + state, dpi);
        EXPECT_EQ(seat.width, At(layout::kSeatSize.width, dpi)) << plan.stem << state;
        EXPECT_EQ(seat.height, At(layout::kSeatSize.height, dpi)) << plan.stem << state;
      }
    }
  }
}

TEST(Pictures, IconHoldsEachSizeIn256Colours) {
  auto bytes = ReadBytes(std::string(PICTURES_DIR) + "/paxtrim.ico");
  ASSERT_TRUE(bytes);
  const std::vector<DecodedIco> icons = DecodeIcoImages(*bytes);
  // This must stop the test on a wrong count, because the loop below uses the icon's index in the
  // five-entry sizes array.
  ASSERT_EQ(icons.size(), 5u);
  const int sizes[] = {16, 24, 32, 48, 256};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const DecodedIco& icon = icons[i];
    const int n = sizes[i];
    SCOPED_TRACE(n);
    EXPECT_EQ(icon.width, n);
    EXPECT_EQ(icon.height, n);
    EXPECT_EQ(icon.bits_per_pixel, 8);
    EXPECT_EQ(icon.palette_size, 256);
    // Transparent corners, an opaque red middle (at 10, 9 of 32, between the highlight and the arms).
    EXPECT_FALSE(icon.opaque[0]);
    // Index (n - 1) * n is the first pixel of the last row, 240 for the 16-pixel icon.
    EXPECT_FALSE(icon.opaque[static_cast<std::size_t>(n - 1) * n]);
    // The point is given on a 32-pixel grid and scaled with whole-number division: size 16 tests
    // (5, 4), size 24 tests (7, 6) and size 256 tests (80, 72).
    const int x = 10 * n / 32;
    const int y = 9 * n / 32;
    EXPECT_TRUE(icon.opaque[static_cast<std::size_t>(y) * n + x]);
    const Rgb red = icon.image.at(x, y);
    // Loose bounds rather than an exact colour, so that shading and the reduction to 256 colours
    // do not fail the test.
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 110);
  }
}

// The seat toggle shows its picture's bottom-left colour as its own black fill.
TEST(Pictures, SeatPicturesAreTransparentOnlyWhereBlack) {
  for (const int dpi : kPictureDpis) {
    for (const SeatPlan& plan : kSeatPlans) {
      for (const char* state : {"_unchecked", "_checked"}) {
        const std::string name = std::string(plan.stem) + state;
        SCOPED_TRACE(name + " at " + std::to_string(dpi));
        const RgbImage image = LoadAt(name, dpi);
        // Besides checking the size, this stops before the next line would look up row -1 of an
        // image that failed to load.
        ASSERT_EQ(image.height, At(layout::kSeatSize.height, dpi));
        EXPECT_EQ(image.at(0, image.height - 1), (Rgb{0, 0, 0}));
      }
    }
  }
  const RgbImage grayed = Load("seat_grayed.png");
  ASSERT_EQ(grayed.height, 14);
  EXPECT_EQ(grayed.at(0, 13), (Rgb{0, 0, 0}));
}

// Cuts each toggle's box out of the cabin picture and compares it with the unchecked seat. Toggles
// of one plan share a single picture, so the cabin has to look the same, to the pixel, under all
// of them; a change to the seat or to the cabin's drawing at one place only shows up here.
TEST(Pictures, EmptySeatEqualsCabinUnderEachToggleAtEachScale) {
  for (const int dpi : kPictureDpis) {
    const RgbImage cabin = LoadAt("cabin", dpi);
    ASSERT_EQ(cabin.width, At(layout::kCabinSize.width, dpi));
    for (const SeatPlan& plan : kSeatPlans) {
      const RgbImage empty = LoadAt(std::string(plan.stem) + "_unchecked", dpi);
      ASSERT_EQ(empty.width, At(layout::kSeatSize.width, dpi));
      for (int i = 0; i < plan.toggle_count; ++i) {
        const int toggle = plan.toggles[i];
        // Toggles count from 0 but the trace counts from 1, so toggle 0 is reported as p1.
        SCOPED_TRACE("p" + std::to_string(toggle + 1) + " at " + std::to_string(dpi));
        const layout::Box box = layout::SeatBoxOnCabin(toggle, dpi);
        EXPECT_EQ(cabin.Crop(box.x, box.y, box.width, box.height).pixels, empty.pixels);
      }
    }
  }
}

TEST(Pictures, TakenSeatShowsAPersonInItsDress) {
  struct Case {
    const char* stem;
    bool white;
  };
  for (const int dpi : kPictureDpis) {
    // Areas grow with the square of the scale.
    const int area = dpi * dpi;
    // The floors below were set at the layout's own dpi. With kLayoutDpi at 96, 144 dpi turns 120
    // into 120 * 20736 / 9216 = 270, and 25 into 56. Multiplying before dividing matters: 20736 /
    // 9216 alone would be cut to 2.
    const int area96 = layout::kLayoutDpi * layout::kLayoutDpi;
    for (const Case& c :
         {Case{"seat_p1", true}, Case{"seat_p2", true}, Case{"seat_bottom", false}, Case{"seat_top", false}}) {
      SCOPED_TRACE(std::string(c.stem) + " at " + std::to_string(dpi));
      const RgbImage empty = LoadAt(std::string(c.stem) + "_unchecked", dpi);
      const RgbImage taken = LoadAt(std::string(c.stem) + "_checked", dpi);
      // The loop indexes both pictures with one counter, so their sizes must agree. Two pictures
      // that both failed to load pass here but then miss the floors with counts of zero.
      ASSERT_EQ(empty.pixels.size(), taken.pixels.size());
      int changed = 0;
      int dress = 0;
      for (std::size_t i = 0; i < taken.pixels.size(); ++i) {
        const Rgb p = taken.pixels[i];
        if (p != empty.pixels[i]) ++changed;
        // The crew's shirt is drawn from (240, 242, 246), the passengers' from (46, 100, 200). The
        // latter passes as blue because 200 is above both 140 and 46 + 60. Shaded parts may fall
        // outside these limits, which is why only a modest count is asked for.
        const bool white = p.r > 200 && p.g > 200 && p.b > 200;
        const bool blue = p.b > 140 && p.b > p.r + 60;
        if (c.white ? white : blue) ++dress;
      }
      EXPECT_GT(changed, 120 * area / area96);
      EXPECT_GT(dress, 25 * area / area96);
    }
  }
}

// The three weights add up to 1, so the result runs from 0 for black to 255 for white.
double Luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// White 8-point labels lie on the cabin picture at these places (picture pixels, text box).
TEST(Pictures, LabelPlacesOnTheCabinAreDark) {
  struct Spot {
    const char* label;
    int w, h;  // its text's box
  };
  // Label places are form coordinates; taking off the cabin picture's own place on the form turns
  // them into pixels of that picture.
  const layout::Point o = layout::Named("BG").at;
  const Spot spots[] = {
      {"anzNose", 38, 11}, {"anzRear", 40, 11}, {"anzRwing", 40, 11}, {"anzLwing", 40, 11}, {"anzPges", 70, 8},
  };
  const RgbImage cabin = Load("cabin.png");
  ASSERT_EQ(cabin.width, layout::kCabinSize.width);
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.label);
    const layout::Point at = layout::Named(s.label).at;
    double brightest = 0;
    for (int y = at.y; y < at.y + s.h; ++y) {
      for (int x = at.x; x < at.x + s.w; ++x) {
        // Keeps the maximum, not the mean, so a single bright pixel under a label is enough to
        // fail.
        brightest = std::max(brightest, Luminance(cabin.at(x - o.x, y - o.y)));
      }
    }
    EXPECT_LT(brightest, 100);
  }
}

}  // namespace
}  // namespace paxtrim::art
