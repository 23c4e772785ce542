/*
 * Checks the encoders by exact byte positions and by decoding their output again, and checks
 * Quantise for exactness, closeness and repeatability. Pictures come mostly from Pattern, whose
 * values differ between neighbours, so that swapped channels, flipped rows or shifted columns show
 * up as mismatches.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include "palette.h"

namespace paxtrim::art {
namespace {

// Red follows x and green follows y, wrapping at 256. Up to 32x32 no two pixels share a colour,
// since both 40x and 50y stay distinct modulo 256 over that range.
RgbImage Pattern(int w, int h) {
  RgbImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      image.at(x, y) = Rgb{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 50),
                           static_cast<std::uint8_t>((x + y) % 3 * 100)};
    }
  }
  return image;
}

std::uint32_t U32(const Bytes& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}

// Widths that exercise each amount of row padding.
class Bmp24Widths : public ::testing::TestWithParam<int> {};

TEST_P(Bmp24Widths, RoundTripsWithPaddedBottomUpRows) {
  const int w = GetParam();
  const RgbImage image = Pattern(w, 3);
  const Bytes file = EncodeBmp24(image);
  // Worked out separately from the encoder's own formula: width 1 gives 3 bytes padded to 4, width
  // 5 gives 15 padded to 16.
  const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
  ASSERT_EQ(file.size(), 54u + stride * 3);
  EXPECT_EQ(U32(file, 10), 54u);
  // First stored row is the picture's bottom row.
  EXPECT_EQ(file[54 + 2], image.at(0, 2).r);
  auto decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bits_per_pixel, 24);
  EXPECT_EQ(decoded->image.pixels, image.pixels);
}

// The padding for these widths is 1, 2, 3, 0, 1 and 2 bytes.
INSTANTIATE_TEST_SUITE_P(All, Bmp24Widths, ::testing::Values(1, 2, 3, 4, 5, 30));

TEST(Bmp4, PacksTwoPixelsPerByteHighNibbleFirst) {
  IndexedImage image;
  image.width = 3;
  image.height = 2;
  image.palette = {Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}};
  image.indices = {1, 2, 0, 2, 1, 1};
  const Bytes file = EncodeBmp4(image);
  ASSERT_EQ(file.size(), 14u + 40 + 64 + 4 * 2);
  EXPECT_EQ(file[118], 0x21);  // bottom row: 2, 1
  // The third pixel fills only the high nibble; two padding bytes follow, which puts the top row
  // at 118 + 4 = 122.
  EXPECT_EQ(file[119], 0x10);
  EXPECT_EQ(file[122], 0x12);  // top row: 1, 2, 0
  auto decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bits_per_pixel, 4);
  EXPECT_EQ(decoded->palette_size, 16);
  EXPECT_EQ(decoded->image.at(1, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(decoded->image.at(2, 1), (Rgb{255, 0, 0}));
}

TEST(Ico8, CarriesPaletteColourAndMask) {
  const RgbImage image = Pattern(32, 32);
  std::vector<bool> opaque(32 * 32, true);
  opaque[0] = false;          // top-left
  // Column 9 of the bottom row lies in the second byte of the first stored mask row, so this
  // covers both byte order and row flipping.
  opaque[31 * 32 + 9] = false;
  // The 1022 opaque pixels all have different colours, so this goes through median cut.
  const IndexedImage indexed = Quantise(image, 256, opaque);
  const Bytes file = EncodeIco8(indexed, opaque);
  ASSERT_EQ(file.size(), 22u + 40 + 1024 + 32 * 32 + 4 * 32);
  EXPECT_EQ(U32(file, 22 + 8), 64u);  // colour and mask heights together
  auto decoded = DecodeIco(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 32);
  EXPECT_EQ(decoded->bits_per_pixel, 8);
  EXPECT_EQ(decoded->palette_size, 256);
  EXPECT_EQ(decoded->opaque, opaque);
  // Compared with the palette colour and not the original, as the reduction to 256 colours loses
  // detail.
  EXPECT_EQ(decoded->image.at(5, 7), indexed.palette[indexed.indices[7 * 32 + 5]]);
}

TEST(Quantise, KeepsFewColoursExactly) {
  const RgbImage image = Pattern(5, 4);
  const IndexedImage indexed = Quantise(image, 256);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    EXPECT_EQ(indexed.palette[indexed.indices[i]], image.pixels[i]);
  }
}

// All 4096 colours differ, which forces a reduction to 16. Blue is constant, so only red and green
// enter the error limit.
TEST(Quantise, ReducesAGradientCloselyAndAlike) {
  RgbImage image(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      image.at(x, y) = Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128};
    }
  }
  const IndexedImage a = Quantise(image, 16);
  EXPECT_EQ(a.palette.size(), 16u);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb got = a.palette[a.indices[i]];
    EXPECT_LE(std::abs(got.r - image.pixels[i].r) + std::abs(got.g - image.pixels[i].g), 64);
  }
  const IndexedImage b = Quantise(image, 16);
  EXPECT_EQ(a.indices, b.indices);
}

TEST(DecodeBmp, RefusesDamagedFiles) {
  Bytes file = EncodeBmp24(Pattern(4, 4));
  Bytes short_file(file.begin(), file.end() - 1);
  EXPECT_FALSE(DecodeBmp(short_file));
  Bytes not_bmp = file;
  not_bmp[0] = 'X';
  EXPECT_FALSE(DecodeBmp(not_bmp));
  Bytes compressed = file;
  // Byte 30 is the low byte of the compression field, 14 + 16 bytes into the file; anything but
  // zero is refused.
  compressed[30] = 1;
  EXPECT_FALSE(DecodeBmp(compressed));
}

}  // namespace
}  // namespace paxtrim::art
