/*
 * Tests quantising, the bitmap file format and the rule check on images of a few pixels, small
 * enough to work out by hand. The images share one palette with a single pure black entry, so a
 * test can tell transparency from merely dark colours. Malformed files are made by damaging a good
 * encoded one, which ties each rejection to one change.
 */
#include "indexed_bitmap.h"

#include <gtest/gtest.h>

using namespace gaugebitmap;

namespace {

// Blue stays at 40 in the ramp, so entry 0 is the only pure black. Entry 7 is a pure red far from
// its neighbours.
Palette TestPalette() {
  Palette p{};
  for (int i = 0; i < 256; ++i) p[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 40};
  p[0] = {0, 0, 0};
  p[7] = {255, 0, 0};
  return p;
}

TEST(IndexedBitmap, QuantizeKeepsBlackForTransparencyOnly) {
  const std::vector<Rgb> rgb = {{0, 0, 0}, {0, 0, 0}, {250, 10, 5}};
  const std::vector<bool> transparent = {true, false, false};
  const IndexedBitmap image = Quantize(3, 1, rgb, transparent, TestPalette());
  EXPECT_TRUE(image.At(0, 0).IsPureBlack());
  EXPECT_FALSE(image.At(1, 0).IsPureBlack());  // dark, but meant to be drawn
  // Red wins with a weighted distance of 2*25 + 4*100 + 3*25 = 525.
  EXPECT_EQ(image.At(2, 0), (Rgb{255, 0, 0}));
}

TEST(IndexedBitmap, BmpRoundTripsWithOddWidthAndBottomUpRows) {
  IndexedBitmap image;
  image.width = 5;
  image.height = 3;
  image.palette = TestPalette();
  // Distinct values make a swapped row or a shifted column show up in the comparison.
  image.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const std::vector<std::uint8_t> file = EncodeBmp(image);
  // A width of 5 is padded to 8 bytes per row.
  ASSERT_EQ(file.size(), 14u + 40 + 1024 + 8 * 3);
  EXPECT_EQ(file[14 + 40 + 1024], 11);  // first stored row is the bottom one
  std::string error;
  auto back = DecodeBmp(file, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->pixels, image.pixels);
  EXPECT_EQ(back->palette, image.palette);
}

TEST(IndexedBitmap, DecodeRejectsWhatModulesMayNotCarry) {
  IndexedBitmap image;
  image.width = 4;
  image.height = 2;
  image.palette = TestPalette();
  image.pixels.assign(8, 1);
  const std::vector<std::uint8_t> good = EncodeBmp(image);
  // A nonzero `truncate` cuts the file to that length; otherwise one byte at `offset` is replaced.
  // Offsets add 14 to step over the file header.
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
    std::size_t truncate;
  } cases[] = {
      {"24 bits per pixel", 14 + 14, 24, 0},
      {"compressed", 14 + 16, 1, 0},
      {"truncated rows", 0, 0, good.size() - 3},
      {"truncated header", 0, 0, 30},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    // Cutting 3 bytes leaves the last 4-byte row incomplete, and a length of 30 leaves 16 bytes of
    // the 40-byte info header.
    if (c.truncate) bad.resize(c.truncate);
    else bad[c.offset] = c.value;
    std::string error;
    EXPECT_FALSE(DecodeBmp(bad, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(IndexedBitmap, CheckFindsWrongSizeAndMisplacedBlack) {
  IndexedBitmap image;
  image.width = 2;
  image.height = 1;
  image.palette = TestPalette();
  image.pixels = {0, 5};
  const std::vector<bool> mask = {true, false};
  const std::vector<bool> wrong_mask = {false, false};
  Rules rules{2, 1, true, &mask};
  EXPECT_EQ(Check(image, rules), "");
  rules.transparent = &wrong_mask;
  EXPECT_EQ(Check(image, rules), "pixel (0, 0) is pure black");
  rules = Rules{2, 1, false, nullptr};
  EXPECT_EQ(Check(image, rules), "pixel (0, 0) is pure black");
  // Pixel 0 is still a misplaced black here, so the message shows that size is checked before
  // pixels.
  rules = Rules{3, 1, false, nullptr};
  EXPECT_EQ(Check(image, rules), "size 2x1, want 3x1");
  // The size is still wrong as well, which shows that the colour count is checked first of all.
  image.colours = 16;
  EXPECT_EQ(Check(image, rules), "colour table has 16 entries, want 256");
}

}  // namespace
