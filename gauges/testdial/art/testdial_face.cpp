// testdial's face: a ring of ticks about the pivot, red ones below it, and the
// figures; and the label over the pivot.
#include <cmath>

#include "geometry.h"
#include "lettering.h"
#include "testdial_art.h"
#include "testdial_scale.h"

namespace testdial_art {

namespace {

using imaging::kPi;

constexpr double kPivot = testdial::kPivot;

void Text(cairo_t* cr, const char* text, double cx, double cy, double size) {
  imaging::UseFont(cr, imaging::Face::kSansBold, size);
  imaging::MoveToCentre(cr, text, cx, cy);
  cairo_show_text(cr, text);
}

// Angle in degrees clockwise from straight up, about the pivot pixel's centre.
void Tick(cairo_t* cr, double degrees, double r0, double r1) {
  const double a = degrees * kPi / 180.0, c = kPivot + 0.5;
  cairo_move_to(cr, c + r0 * std::sin(a), c - r0 * std::cos(a));
  cairo_line_to(cr, c + r1 * std::sin(a), c - r1 * std::cos(a));
  cairo_stroke(cr);
}

}  // namespace

void DrawFace(cairo_t* cr) {
  cairo_arc(cr, kPivot, kPivot, 150, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 70 / 255.0, 70 / 255.0, 75 / 255.0);
  cairo_fill(cr);
  cairo_arc(cr, kPivot, kPivot, 138, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 30 / 255.0, 40 / 255.0, 90 / 255.0);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i <= 10; ++i) Tick(cr, -120 + 24 * i, 106, i % 5 ? 114 : 122);
  cairo_set_source_rgb(cr, 220 / 255.0, 30 / 255.0, 30 / 255.0);
  for (int i = 0; i <= 2; ++i) Tick(cr, 150 + 30 * i, 106, 122);
  cairo_set_source_rgb(cr, 1, 1, 1);
  Text(cr, "0", kPivot - 84, kPivot + 70, 16);
  Text(cr, "50", kPivot, kPivot - 84, 16);
  Text(cr, "100", kPivot + 84, kPivot + 70, 16);
  Text(cr, "TEST", kPivot, 100, 14);
}

void DrawLabel(cairo_t* cr) {
  cairo_set_source_rgb(cr, 40 / 255.0, 60 / 255.0, 110 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  Text(cr, "T", 20, 10, 14);
}

}  // namespace testdial_art
