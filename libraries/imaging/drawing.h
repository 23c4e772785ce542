// Drawing helpers for Cairo paths: colours in 0-255, gradients, soft shadows.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>

namespace imaging {

void SetRgb(cairo_t* cr, int r, int g, int b, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, int r, int g, int b, double alpha = 1.0);
struct Stop {
  double offset;
  int r, g, b;
  double alpha = 1.0;
};
// Fills the current path with a linear gradient and keeps the path.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);

// Paints, at (dx, dy) and the given opacity, a blurred copy of what `shape` fills in black;
// offset, shape and blur radius in the units of the current transformation.
void SoftShadow(cairo_t* cr, double dx, double dy, double alpha, int radius,
                const std::function<void(cairo_t*)>& shape);

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

// Three box-blur passes over every channel of an ARGB surface.
void Blur(cairo_surface_t* surface, int radius);

}  // namespace imaging
