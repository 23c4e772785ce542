// Drawing the gauge's bitmaps onto an RGBA canvas. Pure black is transparent
// where an element's draw flag 1 asks for it; needles turn with bilinear,
// coverage-weighted sampling so their edges are smooth at any angle.
#pragma once

#include <cstdint>
#include <vector>

#include "colour.h"

namespace gaugehost {

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, row-major

  void Reset(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

void DrawImage(Canvas& canvas, const imaging::IndexedImage& image, int x, int y, bool transparent_black);

// Draws `needle` turned so that its +x axis points `degrees` clockwise from
// straight up, with its pixel (bitmap_pivot_x, bitmap_pivot_y) on the canvas
// pixel (pivot_x, pivot_y).
void DrawNeedle(Canvas& canvas, const imaging::IndexedImage& needle, int pivot_x, int pivot_y, int bitmap_pivot_x,
                int bitmap_pivot_y, double degrees, bool transparent_black);

// Places frames side by side, `columns` to a row, on a dark ground.
Canvas ContactSheet(const std::vector<Canvas>& frames, int columns, int gap);

}  // namespace gaugehost
