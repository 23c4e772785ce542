/*
 * Checks that a picture survives packing and unpacking, that flat areas pack as small as the
 * format allows, and that damaged data gives a whole picture or nothing. One mixed picture feeds
 * both the round trip and the damage, so its runs decide how much of the format is tried.
 */
#include "packed_picture.h"

#include <gtest/gtest.h>

#include <random>

namespace paxtrim {
namespace {

Picture Filled(int width, int height, const std::vector<std::uint32_t>& pixels) {
  return Picture{width, height, pixels};
}

// Runs of every length around the limits of one control byte, literals between them.
Picture Mixed() {
  std::vector<std::uint32_t> pixels;
  std::uint32_t colour = 0x102030;
  // A repeat byte covers 2 to 129 pixels and a literal byte 1 to 128, so 127 to 130 straddle both
  // limits and 260 needs three repeats.
  for (int run : {1, 2, 3, 127, 128, 129, 130, 260, 1, 1, 1}) {
    for (int i = 0; i < run; ++i) pixels.push_back(colour);
    colour += 0x010203;
  }
  // The largest product, 299 * 7919 = 2367781, is below 2^24, so the colours stay within 24 bits.
  for (int i = 0; i < 300; ++i) pixels.push_back(0xABCDEF ^ static_cast<std::uint32_t>(i * 7919));
  pixels.resize(40 * 30, 0x000000);
  return Filled(40, 30, pixels);
}

TEST(PackedPicture, UnpacksToThePicturePacked) {
  for (const Picture& picture : {Mixed(), Filled(1, 1, {0xFFFFFF}), Filled(3, 1, {1, 2, 1})}) {
    const std::vector<std::uint8_t> packed = PackPicture(picture);
    const std::optional<Picture> unpacked = UnpackPicture(packed.data(), packed.size());
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->width, picture.width);
    EXPECT_EQ(unpacked->height, picture.height);
    EXPECT_EQ(unpacked->pixels, picture.pixels);
  }
}

TEST(PackedPicture, FlatAreasTakeFourBytesPerRun) {
  const Picture black = Filled(129, 2, std::vector<std::uint32_t>(258, 0));
  // 258 equal pixels are two runs of 129, the longest for one control byte: 4 bytes of size, then
  // two runs of a count and R, G, B.
  EXPECT_EQ(PackPicture(black).size(), 4u + 2 * 4);
}

// Whatever the bytes, unpacking gives a whole picture of the stated size or nothing.
TEST(PackedPicture, DamagedDataGivesAWholePictureOrNothing) {
  const std::vector<std::uint8_t> packed = PackPicture(Mixed());
  std::mt19937 random(7);
  std::vector<std::vector<std::uint8_t>> inputs;
  for (std::size_t cut = 0; cut < packed.size(); cut += 5) inputs.emplace_back(packed.begin(), packed.begin() + cut);
  for (int i = 0; i < 300; ++i) {
    std::vector<std::uint8_t> changed = packed;
    changed[random() % changed.size()] = static_cast<std::uint8_t>(random());
    inputs.push_back(changed);
  }
  std::vector<std::uint8_t> longer = packed;
  longer.push_back(0);
  inputs.push_back(longer);
  int whole = 0;
  for (const auto& input : inputs) {
    const std::optional<Picture> picture = UnpackPicture(input.data(), input.size());
    if (!picture) continue;
    ++whole;
    EXPECT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height);
  }
  // A changed colour byte still reads as a whole picture, so the test asks just that some inputs
  // are refused.
  EXPECT_LT(whole, static_cast<int>(inputs.size()));
  EXPECT_FALSE(UnpackPicture(longer.data(), longer.size()));
  EXPECT_FALSE(UnpackPicture(packed.data(), packed.size() - 1));
}

}  // namespace
}  // namespace paxtrim
