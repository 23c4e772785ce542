/*
 * Checks Resample and Crop on small pictures built in memory, against values worked out from the
 * area-weighted mean. The resampling cases cover exact halving, uneven ratios and enlargement, and
 * the crop case compares each cut pixel with its source.
 */
#include "picture.h"

#include <gtest/gtest.h>

namespace paxtrim {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

Picture Checkerboard(int size) {
  Picture picture{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.pixels[static_cast<std::size_t>(y) * size + x] = (x + y) % 2 ? kWhite : 0;
  }
  return picture;
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

TEST(Resample, HalvingAveragesEachBlockOfFour) {
  const Picture half = Resample(Checkerboard(8), 4, 4);
  // Two of the four pixels in a block are white: 2 * 255 / 4 = 127.5, so this also fixes the
  // rounding, up to 128 (0x80).
  for (std::uint32_t p : half.pixels) EXPECT_EQ(p, 0x808080u);
}

// 200 % to 175 %, 150 % to 125 %: what a one-pixel line of the larger set becomes.
TEST(Resample, KeepsTheMeanBrightnessAtEveryRatio) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{192, 168}, Case{144, 120}, Case{120, 96}, Case{96, 120}, Case{5, 3}}) {
    Picture line{c.from, 1, std::vector<std::uint32_t>(static_cast<std::size_t>(c.from), 0)};
    line.pixels[static_cast<std::size_t>(c.from / 2)] = kWhite;
    const Picture out = Resample(line, c.to, 1);
    // For 192 to 168 the sum should be 255 * 168 / 192 = 223.1. The tolerance of 2 leaves room for
    // rounding in the few pixels that share the light.
    int sum = 0;
    for (std::uint32_t p : out.pixels) {
      sum += Channel(p, 16);
      EXPECT_EQ(Channel(p, 16), Channel(p, 0)) << c.from << " to " << c.to;
    }
    // One white pixel's worth of light, spread over to/from of a target pixel.
    EXPECT_NEAR(sum, 255.0 * c.to / c.from, 2.0) << c.from << " to " << c.to;
  }
}

TEST(Resample, FlatColourStaysExactAndSizeIsAsAsked) {
  const Picture flat{7, 5, std::vector<std::uint32_t>(35, 0x3C7A19)};
  for (const auto& [w, h] : {std::pair{3, 2}, std::pair{7, 5}, std::pair{11, 9}}) {
    const Picture out = Resample(flat, w, h);
    EXPECT_EQ(out.width, w);
    EXPECT_EQ(out.height, h);
    for (std::uint32_t p : out.pixels) EXPECT_EQ(p, 0x3C7A19u);
  }
}

TEST(Picture, CropCutsTheRectangle) {
  const Picture board = Checkerboard(6);
  // 1 + 2 is odd, so the cut starts on a white square; an ignored offset would start on black and
  // fail.
  const Picture part = board.Crop(1, 2, 3, 2);
  ASSERT_EQ(part.pixels.size(), 6u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(part.at(x, y), board.at(1 + x, 2 + y));
  }
}

}  // namespace
}  // namespace paxtrim
