/*
 * Checks the encoders and decoders of bitmaps and icons against each other and against byte
 * positions worked out by hand. A round trip alone would pass if both sides shared a mistake, so
 * the tests also look at file sizes, header fields and single stored bytes. Small generated images
 * supply the input, and for input that no encoder here writes, such as top-down rows or damaged
 * headers, the tests patch encoded bytes before decoding them.
 */
#include "bmp_file.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

// Red depends only on x and green only on y, so swapped channels or flipped rows show. The red
// values wrap past 255 but repeat only after 32 columns, so they differ across the widest image
// used, 30.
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

// Steps of 7 share no factor with 16 or 256, the colour counts used, so an index comes back only
// after all the others. The first ones are 1, 8 and 15.
IndexedImage Indexed(int w, int h, int colours) {
  IndexedImage image;
  image.width = w;
  image.height = h;
  for (int i = 0; i < colours; ++i) image.palette.push_back(Rgb{std::uint8_t(i), std::uint8_t(255 - i), 40});
  for (int i = 0; i < w * h; ++i) image.indices.push_back(static_cast<std::uint8_t>((i * 7 + 1) % colours));
  return image;
}

// Reads the file on its own, apart from the decoder under test. The top byte is widened before its
// shift to stay clear of the sign bit.
std::uint32_t U32(const Bytes& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}

// Widths that exercise each amount of row padding.
class Bmp24Widths : public ::testing::TestWithParam<int> {};

TEST_P(Bmp24Widths, RoundTripsWithPaddedBottomUpRows) {
  const int w = GetParam();
  const RgbImage image = Pattern(w, 3);
  const Bytes file = EncodeBmp24(image);
  // Rounded up in whole bytes, a different formula from the encoder's: width 5 gives 18 / 4 * 4 =
  // 16.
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

// These widths leave 1, 2, 3, 0, 1 and 2 bytes of padding.
INSTANTIATE_TEST_SUITE_P(All, Bmp24Widths, ::testing::Values(1, 2, 3, 4, 5, 30));

TEST(Bmp4, PacksTwoPixelsPerByteHighNibbleFirst) {
  IndexedImage image;
  image.width = 3;
  image.height = 2;
  image.palette = {Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}};
  image.indices = {1, 2, 0, 2, 1, 1};
  const Bytes file = EncodeBmpIndexed(image, 4, k96Dpi);
  ASSERT_EQ(file.size(), 14u + 40 + 64 + 4 * 2);
  EXPECT_EQ(file[118], 0x21);  // bottom row: 2, 1
  // The third pixel sits alone in the high half; the low half stays 0.
  EXPECT_EQ(file[119], 0x10);
  EXPECT_EQ(file[122], 0x12);  // top row: 1, 2, 0
  auto decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bits_per_pixel, 4);
  // Three colours went in, and the encoder filled the table up to 16.
  EXPECT_EQ(decoded->indexed.palette.size(), 16u);
  EXPECT_EQ(decoded->image.at(1, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(decoded->image.at(2, 1), (Rgb{255, 0, 0}));
}

TEST(Bmp8, RoundTripsIndicesAndTheWholeColourTableWithOddWidth) {
  const IndexedImage image = Indexed(5, 3, 256);
  const Bytes file = EncodeBmpIndexed(image, 8, k72Dpi);
  ASSERT_EQ(file.size(), 14u + 40 + 1024 + 8 * 3);
  // Byte 24 of the info header holds the horizontal resolution.
  EXPECT_EQ(U32(file, 14 + 24), 2835u);
  EXPECT_EQ(file[14 + 40 + 1024], image.indices[10]);  // first stored row is the bottom one
  std::string error;
  auto back = DecodeBmp(file, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->indexed.indices, image.indices);
  EXPECT_EQ(back->indexed.palette, image.palette);
  EXPECT_EQ(back->image.at(4, 2), image.at(4, 2));
}

TEST(Dib, ReadsTopDownRowsAsAResourceMayHoldThem) {
  const IndexedImage image = Indexed(4, 2, 256);
  Bytes dib = EncodeBmpIndexed(image, 8, k72Dpi);
  // Without the 14-byte file header, what is left is laid out as DecodeDib expects it.
  dib.erase(dib.begin(), dib.begin() + 14);
  const auto height = static_cast<std::uint32_t>(-2);
  // Overwrites the height field, low byte first, and leaves the pixels alone, so the same rows are
  // now to be read in the opposite order.
  for (int i = 0; i < 4; ++i) dib[8 + i] = static_cast<std::uint8_t>(height >> (8 * i));
  auto back = DecodeDib(dib.data(), dib.size());
  ASSERT_TRUE(back);
  // Stored bottom row first, now read as the top row.
  EXPECT_EQ(back->indexed.indices[0], image.indices[4]);
}

TEST(Ico8, CarriesPaletteColourAndMask) {
  std::vector<bool> opaque(32 * 32, true);
  opaque[0] = false;  // top-left
  // Column 9 of the bottom row, in the second byte of its mask row, so a wrong bit or row order
  // would show.
  opaque[31 * 32 + 9] = false;
  const IndexedImage indexed = Indexed(32, 32, 256);
  const Bytes file = EncodeIco8(indexed, opaque);
  // 22 is the 6-byte header plus one 16-byte entry; each mask row of 32 pixels takes 4 bytes.
  ASSERT_EQ(file.size(), 22u + 40 + 1024 + 32 * 32 + 4 * 32);
  EXPECT_EQ(U32(file, 22 + 8), 64u);  // colour and mask heights together
  auto decoded = DecodeIco(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 32);
  EXPECT_EQ(decoded->bits_per_pixel, 8);
  EXPECT_EQ(decoded->palette_size, 256);
  EXPECT_EQ(decoded->opaque, opaque);
  // An opaque pixel, since masked ones are stored with index 0 and lose their colour.
  EXPECT_EQ(decoded->image.at(5, 7), indexed.at(5, 7));
}

// A case either overwrites one byte or, where `truncate` is not 0, shortens the file. The good
// file states 256 colours, so a 2 in the second byte of that count makes it 512, more than 8 bits
// can address.
TEST(DecodeBmp, RefusesDamagedFilesAndSaysWhy) {
  const Bytes good = EncodeBmpIndexed(Indexed(4, 2, 16), 8, k72Dpi);
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
    std::size_t truncate;
    // clang-format off
  } const cases[] = {
      {"not a bitmap", 0, 'X', 0},
      {"1 bit per pixel", 14 + 14, 1, 0},
      {"compressed", 14 + 16, 1, 0},
      {"colour table longer than the depth allows", 14 + 33, 2, 0},
      {"pixel outside its colour table", 14 + 32, 1, 0},
      {"zero width", 14 + 4, 0, 0},
      {"truncated rows", 0, 0, good.size() - 3},
      {"truncated header", 0, 0, 30},
  };
  // clang-format on
  for (const Case& c : cases) {
    Bytes bad = good;
    if (c.truncate) {
      bad.resize(c.truncate);
      // The stated file size is changed to match, as otherwise the size comparison would refuse
      // the file before the checks on header and rows are reached.
      for (int i = 0; i < 4; ++i) bad[2 + i] = static_cast<std::uint8_t>(c.truncate >> (8 * i));
    } else {
      bad[c.offset] = c.value;
    }
    std::string error;
    EXPECT_FALSE(DecodeBmp(bad, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace imaging
