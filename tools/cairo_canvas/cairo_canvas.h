// The Cairo drawing surface every artwork generator draws on.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace cairo_canvas {

// An image surface and its context, antialiased in grey.
class Canvas {
 public:
  Canvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // What is drawn so far, one ARGB word per pixel (premultiplied, as Cairo keeps it), row by row.
  std::vector<std::uint32_t> Pixels() const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Glyphs as designed, not fitted to the pixels: grey antialiasing, no hinting.
void UnhintedGlyphs(cairo_t* cr);

}  // namespace cairo_canvas
