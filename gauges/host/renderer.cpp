/*
 * Puts palettised bitmaps and finished frames onto RGBA canvases. Still images overwrite the
 * pixels they cover, while a turned needle is sampled backwards, from each canvas pixel into the
 * bitmap, and blended by its coverage. The contact sheet blends whole frames over an opaque ground
 * through the same helper. Nothing is kept between calls, so the order of drawing alone decides
 * what lies on top.
 */
#include "renderer.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace gaugehost {

namespace {

using imaging::kPi;

// Source-over with straight alpha; a is the coverage 0..1.
void Blend(std::uint8_t* dst, float r, float g, float b, float a) {
  const float da = dst[3] / 255.0f;
  const float out_a = a + da * (1.0f - a);
  // With both sides fully transparent there is no colour to weigh, and the divisions below would
  // be by zero.
  if (out_a <= 0.0f) return;
  // Dividing by out_a keeps the alpha straight: red 200 at half coverage over an opaque 100 gives
  // 150, but over an empty pixel it stays 200 with alpha 128.
  const float keep = da * (1.0f - a);
  dst[0] = static_cast<std::uint8_t>(std::lround((r * a + dst[0] * keep) / out_a));
  dst[1] = static_cast<std::uint8_t>(std::lround((g * a + dst[1] * keep) / out_a));
  dst[2] = static_cast<std::uint8_t>(std::lround((b * a + dst[2] * keep) / out_a));
  dst[3] = static_cast<std::uint8_t>(std::lround(out_a * 255.0f));
}

}  // namespace

void DrawImage(Canvas& canvas, const imaging::IndexedImage& image, int x, int y, bool transparent_black) {
  // Clipped to the canvas: at x = -5, canvas column 0 reads image column 5. An image wholly
  // outside leaves the loops empty.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(canvas.width, x + image.width), y1 = std::min(canvas.height, y + image.height);
  for (int cy = y0; cy < y1; ++cy) {
    for (int cx = x0; cx < x1; ++cx) {
      const imaging::Rgb c = image.at(cx - x, cy - y);
      if (transparent_black && c.IsPureBlack()) continue;
      std::uint8_t* d = &canvas.rgba[(static_cast<std::size_t>(cy) * canvas.width + cx) * 4];
      d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 255;
    }
  }
}

void DrawNeedle(Canvas& canvas, const imaging::IndexedImage& needle, int pivot_x, int pivot_y, int bitmap_pivot_x,
                int bitmap_pivot_y, double degrees, bool transparent_black) {
  // Zero degrees is up, but the rotation starts from +x, hence the 90. With y growing downwards a
  // positive angle turns clockwise, and 90 degrees draws the bitmap as stored.
  const double phi = (degrees - 90.0) * kPi / 180.0;
  const double c = std::cos(phi), s = std::sin(phi);
  const double px = pivot_x + 0.5, py = pivot_y + 0.5;
  const double bx = bitmap_pivot_x + 0.5, by = bitmap_pivot_y + 0.5;

  // Canvas box of the turned bitmap, one pixel wider for the filtered edge.
  double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
  const double corners[4][2] = {
      {0, 0}, {double(needle.width), 0}, {0, double(needle.height)}, {double(needle.width), double(needle.height)}};
  for (const auto& k : corners) {
    const double u = k[0] - bx, v = k[1] - by;
    const double x = px + u * c - v * s, y = py + u * s + v * c;
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  const int x0 = std::max(0, int(std::floor(min_x)) - 1), x1 = std::min(canvas.width, int(std::ceil(max_x)) + 1);
  const int y0 = std::max(0, int(std::floor(min_y)) - 1), y1 = std::min(canvas.height, int(std::ceil(max_y)) + 1);

  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Back into the bitmap; texel i has its centre at i.
      const double dx = x + 0.5 - px, dy = y + 0.5 - py;
      // The inverse rotation. On the pivot pixel dx and dy are 0, so u is exactly bitmap_pivot_x.
      const double u = bx + dx * c + dy * s - 0.5;
      const double v = by - dx * s + dy * c - 0.5;
      // Floor, not a plain cast, so that u = -0.25 gives texel -1 and fu = 0.75 instead of a
      // negative weight.
      const int i0 = int(std::floor(u)), j0 = int(std::floor(v));
      const float fu = float(u - i0), fv = float(v - j0);
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        const int i = i0 + (k & 1), j = j0 + (k >> 1);
        if (i < 0 || j < 0 || i >= needle.width || j >= needle.height) continue;
        const imaging::Rgb t = needle.at(i, j);
        if (transparent_black && t.IsPureBlack()) continue;
        // At u = 2.25, column 2 weighs 0.75 and column 3 0.25. Skipped texels add neither colour
        // nor coverage, which fades the edge.
        const float w = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
        r += w * t.r, g += w * t.g, b += w * t.b, a += w;
      }
      if (a <= 1e-4f) continue;
      // Dividing by a restores the colour of the texels that counted, so transparent neighbours
      // don't darken the rim.
      Blend(&canvas.rgba[(static_cast<std::size_t>(y) * canvas.width + x) * 4], r / a, g / a, b / a, std::min(a, 1.0f));
    }
  }
}

Canvas ContactSheet(const std::vector<Canvas>& frames, int columns, int gap) {
  Canvas sheet;
  if (frames.empty() || columns <= 0) return sheet;
  const int w = frames[0].width, h = frames[0].height;
  // Rounded up: 7 frames in 3 columns take 3 rows. The first frame's size serves for every cell,
  // so the frames must share it.
  const int rows = (int(frames.size()) + columns - 1) / columns;
  const int cols = std::min<int>(columns, int(frames.size()));
  sheet.Reset(cols * w + (cols + 1) * gap, rows * h + (rows + 1) * gap);
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4)
    sheet.rgba[i] = 48, sheet.rgba[i + 1] = 48, sheet.rgba[i + 2] = 48, sheet.rgba[i + 3] = 255;
  for (std::size_t n = 0; n < frames.size(); ++n) {
    const int ox = gap + int(n % columns) * (w + gap), oy = gap + int(n / columns) * (h + gap);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* s = frames[n].At(x, y);
        Blend(&sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.width + ox + x) * 4], s[0], s[1], s[2],
              s[3] / 255.0f);
      }
  }
  return sheet;
}

}  // namespace gaugehost
