// A Cairo drawing surface and the few drawing helpers the artwork shares.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "cairo_canvas.h"
#include "picture_files.h"

namespace paxtrim::art {

using Canvas = cairo_canvas::Canvas;

// Colours as drawn; transparent parts come out black.
RgbImage ToRgb(const Canvas& canvas);
// Per pixel: alpha at least half.
std::vector<bool> Coverage(const Canvas& canvas);
// Replaces a rectangle of the canvas with the pixels of `image`.
void Paste(Canvas& canvas, const RgbImage& image, int left, int top);

enum class Face { kSans, kSansBold, kSansCondensedBold };

// DejaVu from fonts-dejavu-core, loaded from its file so that no font configuration can change it;
// grey antialiasing without hinting.
void UseFont(cairo_t* cr, Face face, double size);
void ReleaseFonts();

void SetRgb(cairo_t* cr, int r, int g, int b, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, int r, int g, int b, double alpha = 1.0);
struct Stop {
  double offset;
  int r, g, b;
  double alpha = 1.0;
};
// Fills the current path with a linear gradient and keeps the path.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);

// Paints, at (dx, dy) and the given opacity, a blurred copy of what `shape` fills in black.
void SoftShadow(cairo_t* cr, double dx, double dy, double alpha, int radius,
                const std::function<void(cairo_t*)>& shape);

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

// Three box-blur passes over every channel of an ARGB surface.
void Blur(cairo_surface_t* surface, int radius);

}  // namespace paxtrim::art
