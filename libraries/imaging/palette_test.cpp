/*
 * Tests palette reduction on small made-up pictures: exact colours, closeness, repeatability,
 * uncounted pixels and the place of black.
 */
#include "palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace imaging {
namespace {

RgbImage Gradient(int size) {
  RgbImage image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image.at(x, y) = Rgb{static_cast<std::uint8_t>(x * 256 / size), static_cast<std::uint8_t>(y * 256 / size), 128};
    }
  }
  return image;
}

// The 20 pixels have 20 different colours, well under 256, so the median cut is not used and each
// must come back unchanged.
TEST(Quantise, KeepsFewColoursExactly) {
  RgbImage image(5, 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = Rgb{static_cast<std::uint8_t>(i % 5 * 40), static_cast<std::uint8_t>(i / 5 * 50), 7};
  const IndexedImage indexed = Quantise(image, 256);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    EXPECT_EQ(indexed.palette[indexed.indices[i]], image.pixels[i]);
  }
}

TEST(Quantise, ReducesAGradientCloselyAndAlike) {
  const RgbImage image = Gradient(64);
  const IndexedImage a = Quantise(image, 16);
  EXPECT_EQ(a.palette.size(), 16u);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb got = a.palette[a.indices[i]];
    // The 4096 colours fall into 16 boxes spanning 60 in red and in green. Each mean lies 30 from
    // the box's edges, so the summed error reaches about 60.
    EXPECT_LE(std::abs(got.r - image.pixels[i].r) + std::abs(got.g - image.pixels[i].g), 64);
  }
  const IndexedImage b = Quantise(image, 16);
  EXPECT_EQ(a.indices, b.indices);
}

// Were the blue pixel counted, it would join green in the lower half and make the first colour (0,
// 167, 83).
TEST(MedianCut, LeavesOutPixelsThatDoNotCount) {
  RgbImage image(4, 1);
  image.pixels = {Rgb{250, 0, 0}, Rgb{0, 0, 250}, Rgb{0, 250, 0}, Rgb{0, 250, 0}};
  const std::vector<bool> counts = {true, false, true, true};
  const std::vector<Rgb> palette = MedianCut(image, 2, counts);
  // Split along red, the lower half first.
  EXPECT_EQ(palette, (std::vector<Rgb>{Rgb{0, 250, 0}, Rgb{250, 0, 0}}));
}

TEST(MapToPalette, KeepsBlackForTransparencyOnly) {
  std::vector<Rgb> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 40};
  palette[0] = {0, 0, 0};
  palette[7] = {255, 0, 0};
  RgbImage image(3, 1);
  // The second pixel equals the black entry but is not transparent, so it goes to entry 1, (1, 1,
  // 40). The third is nearest to the red at entry 7.
  image.pixels = {Rgb{0, 0, 0}, Rgb{0, 0, 0}, Rgb{250, 10, 5}};
  const IndexedImage mapped = MapToPalette(image, {true, false, false}, palette);
  EXPECT_TRUE(mapped.at(0, 0).IsPureBlack());
  EXPECT_FALSE(mapped.at(1, 0).IsPureBlack());  // dark, but meant to be drawn
  EXPECT_EQ(mapped.at(2, 0), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace imaging
