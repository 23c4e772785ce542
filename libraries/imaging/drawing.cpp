/*
 * Drawing helpers on top of Cairo: colours given as 0 to 255, gradient fills, rounded rectangles
 * and blurred shadows. SoftShadow draws a shape on a canvas of its own, has Blur soften it there
 * and then paints the result under whatever the caller draws next.
 */
#include "drawing.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace imaging {

void SetRgb(cairo_t* cr, int r, int g, int b, double alpha) {
  cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void AddStop(cairo_pattern_t* p, double offset, int r, int g, int b, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const Stop& s : stops) AddStop(p, s.offset, s.r, s.g, s.b, s.alpha);
  cairo_set_source(cr, p);
  // Keeps the path, so the caller can go on to stroke or fill it again.
  cairo_fill_preserve(cr);
  // Gives up only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(p);
}

// The target must be an image surface, as the shadow canvas takes its size from it.
void SoftShadow(cairo_t* cr, double dx, double dy, double alpha, int radius,
                const std::function<void(cairo_t*)>& shape) {
  cairo_surface_t* target = cairo_get_target(cr);
  Canvas shadow(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  // The shape, the offset and the blur in the caller's units, whatever the scale it draws at.
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_set_matrix(shadow.cr(), &matrix);
  cairo_translate(shadow.cr(), dx, dy);
  SetRgb(shadow.cr(), 0, 0, 0);
  shape(shadow.cr());
  // The blur works in pixels, so the radius is scaled: 3 at a scale of 2 becomes 6. Only the
  // horizontal scale is used.
  Blur(shadow.surface(), static_cast<int>(std::lround(radius * matrix.xx)));
  cairo_save(cr);
  // The shadow is already in the target's pixels, and the caller's matrix would transform it a
  // second time.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, shadow.surface(), 0, 0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limited to half the shorter side, so that opposite corners cannot overlap: 10 by 4 with radius
  // 5 gets 2.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  // Without this, Cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Three rounds of a plain average, along rows and then columns, come close to a Gaussian blur. The
// surface must have 32-bit pixels.
void Blur(cairo_surface_t* surface, int radius) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<std::uint32_t> line;
  auto pass = [&](int count, int step, std::uint32_t* start) {
    // An empty range, which just clears the previous line. The copy filled next keeps the averages
    // from reading pixels already blurred.
    line.assign(start, start + 0);
    for (int i = 0; i < count; ++i) line.push_back(start[static_cast<std::ptrdiff_t>(i) * step]);
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int k = -radius; k <= radius; ++k) {
        const int j = i + k;
        // Positions outside count as transparent, since the sum is still divided by the full
        // window, so colour fades towards the edges.
        if (j < 0 || j >= count) continue;
        for (int ch = 0; ch < 4; ++ch) sum[ch] += (line[j] >> (ch * 8)) & 0xFF;
      }
      std::uint32_t v = 0;
      // Rounded to nearest: a lone 255 in a window of 3 gives (255 + 1) / 3 = 85.
      for (int ch = 0; ch < 4; ++ch) v |= ((sum[ch] + window / 2) / window) << (ch * 8);
      start[static_cast<std::ptrdiff_t>(i) * step] = v;
    }
  };
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) pass(w, 1, px + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) pass(h, stride, px + x);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace imaging
