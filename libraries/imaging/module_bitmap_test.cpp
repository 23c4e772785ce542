/*
 * Runs the bitmap check on a two-pixel image, one pixel pure black and one grey, under matching
 * and conflicting rules, and compares the exact messages.
 */
#include "module_bitmap.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

TEST(ModuleBitmap, CheckFindsWrongSizeMisplacedBlackAndAShortColourTable) {
  IndexedImage image;
  image.width = 2;
  image.height = 1;
  image.palette.assign(256, Rgb{40, 40, 40});
  image.palette[0] = Rgb{0, 0, 0};
  image.indices = {0, 5};
  const std::vector<bool> mask = {true, false};
  const std::vector<bool> wrong_mask = {false, false};
  // clang-format off
  const struct {
    ModuleBitmapRules rules;
    const char* want;
  } cases[] = {
      {{2, 1, true, &mask}, ""},
      {{2, 1, true, nullptr}, ""},
      {{2, 1, true, &wrong_mask}, "pixel (0, 0) is pure black"},
      {{2, 1, false, nullptr}, "pixel (0, 0) is pure black"},
      {{3, 1, false, nullptr}, "size 2x1, want 3x1"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(CheckModuleBitmap(image, c.rules), c.want);
  // Index 5 still fits the shortened table, and the mask and size still match, so only the colour
  // count can fail.
  image.palette.resize(16);
  EXPECT_EQ(CheckModuleBitmap(image, {2, 1, true, &mask}), "colour table has 16 entries, want 256");
}

}  // namespace
}  // namespace imaging
