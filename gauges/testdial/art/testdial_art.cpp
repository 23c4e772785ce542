// Draws the artwork of the testdial gauge with Cairo and writes it as
// palettised bitmaps: testdial_art OUTDIR
#include <cmath>
#include <cstdio>

#include "canvas.h"
#include "geometry.h"
#include "lettering.h"
#include "module_bitmap.h"
#include "testdial_scale.h"

using imaging::kPi;
using imaging::Rgb;

namespace {

constexpr double kPivot = testdial::kPivot;

std::vector<imaging::Rgb> MakePalette() {
  std::vector<imaging::Rgb> p(imaging::kModuleColours);
  int n = 1;  // entry 0 stays pure black
  for (int i = 1; i <= 127; ++i) {
    const auto v = static_cast<std::uint8_t>((i * 255 + 63) / 127);
    p[n++] = {v, v, v};
  }
  const std::uint8_t level[] = {0, 64, 128, 192, 255};
  for (std::uint8_t r : level)
    for (std::uint8_t g : level)
      for (std::uint8_t b : level)
        if (r || g || b) p[n++] = {r, g, b};
  const Rgb extra[] = {{220, 30, 30}, {30, 40, 90}, {40, 60, 110}, {70, 70, 75}};
  for (const Rgb& c : extra) p[n++] = c;
  return p;
}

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

void DrawNeedle(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 0, 1);
  cairo_line_to(cr, 20, 1);
  cairo_line_to(cr, 120, 4.5);
  cairo_line_to(cr, 20, 8);
  cairo_line_to(cr, 0, 8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void DrawLabel(cairo_t* cr) {
  cairo_set_source_rgb(cr, 40 / 255.0, 60 / 255.0, 110 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  Text(cr, "T", 20, 10, 14);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: testdial_art OUTDIR\n");
    return 2;
  }
  const bool ok = imaging::DrawModuleBitmaps("testdial_art", argv[1],
                                             {
                                                 {"face.bmp", 302, 302, true, DrawFace},
                                                 {"needle.bmp", 120, 9, true, DrawNeedle},
                                                 {"label.bmp", 40, 20, false, DrawLabel},
                                             },
                                             MakePalette());
  imaging::ReleaseFonts();
  return ok ? 0 : 1;
}
