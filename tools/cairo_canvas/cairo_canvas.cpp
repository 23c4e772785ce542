/*
 * Owns a Cairo image surface with its drawing context and copies the pixels out as tightly packed
 * words. Callers draw through the context, then take a snapshot with Pixels.
 */
#include "cairo_canvas.h"

#include <cstring>

namespace cairo_canvas {

// The surface must be declared before the context in the class: members initialise in declaration
// order, and cairo_create needs the finished surface.
Canvas::Canvas(int width, int height, cairo_format_t format)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(format, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<std::uint32_t> Canvas::Pixels() const {
  // Pending drawing must reach the image memory before it is read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    // Rows are copied singly because the stride may exceed the row's own bytes. The factor 4
    // demands a format with 32-bit pixels.
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width_], data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(width_) * 4);
  }
  return pixels;
}

void UnhintedGlyphs(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace cairo_canvas
