/*
 * Draws tiny hand-made bitmaps onto blank canvases and reads single pixels back. This covers the
 * transparent black, the needle's direction and pivot, its soft edges and the layout of a contact
 * sheet.
 */
#include "renderer.h"

#include <gtest/gtest.h>

namespace gaugehost {
namespace {

// Pixels are palette indices, row by row, w * h of them: 0 is pure black, 1 white, 2 red.
imaging::IndexedImage Bitmap(int w, int h, std::vector<std::uint8_t> pixels) {
  imaging::IndexedImage b;
  b.width = w;
  b.height = h;
  b.palette.resize(256);
  b.palette[0] = {0, 0, 0};
  b.palette[1] = {255, 255, 255};
  b.palette[2] = {200, 0, 0};
  b.indices = std::move(pixels);
  return b;
}

TEST(Renderer, PureBlackIsTransparentOnlyWithDrawFlagOne) {
  const auto image = Bitmap(2, 1, {0, 2});
  for (bool transparent : {true, false}) {
    Canvas canvas;
    canvas.Reset(4, 4);
    DrawImage(canvas, image, 1, 2, transparent);
    // Black that is drawn is opaque; black that is skipped leaves the blank canvas at alpha 0.
    EXPECT_EQ(canvas.At(1, 2)[3], transparent ? 0 : 255);
    EXPECT_EQ(canvas.At(2, 2)[0], 200);
    EXPECT_EQ(canvas.At(2, 2)[3], 255);
    EXPECT_EQ(canvas.At(0, 2)[3], 0);
  }
}

TEST(Renderer, NeedlePointsAlongItsAngleWithTheBitmapPivotOnThePivot) {
  // A 30-pixel white needle on a black ground, pivot at its left end.
  std::vector<std::uint8_t> pixels(32 * 3, 0);
  // Index 32 starts the middle row, so the needle begins at (2, 1), the pivot passed below.
  for (int x = 2; x < 32; ++x) pixels[32 + x] = 1;
  const auto needle = Bitmap(32, 3, pixels);
  struct Case {
    double degrees;
    int dx, dy;
  } cases[] = {{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.Reset(80, 80);
    DrawNeedle(canvas, needle, 40, 40, 2, 1, c.degrees, true);
    // Probes 20 pixels out along the needle, then on the opposite side, then at a right angle to
    // it.
    EXPECT_EQ(canvas.At(40 + 20 * c.dx, 40 + 20 * c.dy)[0], 255) << c.degrees;
    EXPECT_EQ(canvas.At(40 - 20 * c.dx, 40 - 20 * c.dy)[3], 0) << c.degrees;
    EXPECT_EQ(canvas.At(40 + 20 * c.dy, 40 + 20 * c.dx)[3], 0) << c.degrees << ": black ground drawn";
  }
}

TEST(Renderer, TurnedNeedleHasSmoothEdges) {
  std::vector<std::uint8_t> pixels(40 * 5, 0);
  for (int x = 0; x < 40; ++x)
    for (int y = 1; y < 4; ++y) pixels[y * 40 + x] = 1;
  const auto needle = Bitmap(40, 5, pixels);
  Canvas canvas;
  canvas.Reset(100, 100);
  DrawNeedle(canvas, needle, 50, 50, 0, 2, 33.0, true);
  int partial = 0, full = 0;
  // Starting at 3 in steps of 4 visits the alpha bytes alone.
  for (std::size_t i = 3; i < canvas.rgba.size(); i += 4) {
    partial += canvas.rgba[i] > 0 && canvas.rgba[i] < 255;
    full += canvas.rgba[i] == 255;
  }
  EXPECT_GT(full, 40);
  EXPECT_GT(partial, 40);
}

TEST(Renderer, ContactSheetPlacesFramesInRows) {
  std::vector<Canvas> frames(5);
  for (Canvas& f : frames) f.Reset(10, 6);
  // Only the fifth frame is opaque; the others are blank and let the ground show through.
  frames[4].rgba.assign(frames[4].rgba.size(), 255);
  const Canvas sheet = ContactSheet(frames, 3, 2);
  EXPECT_EQ(sheet.width, 3 * 10 + 4 * 2);
  EXPECT_EQ(sheet.height, 2 * 6 + 3 * 2);
  // Frame 4 sits at column 1, row 1: x is the gap of 2, one cell of 12, and 1 pixel inside.
  EXPECT_EQ(sheet.At(2 + 12 + 1, 2 + 8 + 1)[0], 255);  // fifth frame: second row, second column
  EXPECT_EQ(sheet.At(3, 3)[0], 48);
}

}  // namespace
}  // namespace gaugehost
