// The Cairo drawing surface every artwork program draws on, and its pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "colour.h"

namespace imaging {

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

// Colours as drawn, premultiplied: transparent parts come out black.
RgbImage ToRgb(const Canvas& canvas);
// Colours as drawn, unpremultiplied, so an antialiased edge keeps its own hue.
RgbImage Unpremultiplied(const Canvas& canvas);
// Per pixel: alpha at least half.
std::vector<bool> Coverage(const Canvas& canvas);
// Replaces a rectangle of the canvas with the pixels of `image`.
void Paste(Canvas& canvas, const RgbImage& image, int left, int top);

// `draw` on a fresh ARGB canvas, finished into a module bitmap in `palette`'s
// colours. Pixels less than half covered get `transparent_ground` in `mask`
// (pure black where true); the rest keep their colour, unpremultiplied.
IndexedImage DrawModuleBitmap(int width, int height, void (*draw)(cairo_t*), const std::vector<Rgb>& palette,
                              bool transparent_ground, std::vector<bool>* mask);

// One bitmap of a module as its artwork program draws it.
struct ModuleArtPiece {
  const char* file;
  int width, height;
  bool transparent;  // drawn with draw flag 1: its ground pure black
  void (*draw)(cairo_t*);
};
// Draws each piece in `palette` and writes it into `dir`, checked against the
// module-bitmap rules; at the first failure says so on stderr as `program` and
// returns false.
bool DrawModuleBitmaps(const char* program, const std::string& dir, const std::vector<ModuleArtPiece>& pieces,
                       const std::vector<Rgb>& palette);

}  // namespace imaging
