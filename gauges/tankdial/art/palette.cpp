/*
 * Builds the colour table and supplies the colour and lettering helpers for the drawing code.
 * FuelPalette fills its entries in sequence, so the red ramp gets whatever the greys leave over.
 * Text measures the whole string first and then places the letters singly.
 */
#include "tankdial_art.h"

namespace tankdial_art {

std::vector<imaging::Rgb> FuelPalette() {
  std::vector<imaging::Rgb> p(imaging::kModuleColours);
  int n = 1;
  // Dense in the darks, where the ground and the bezel shade slowly.
  for (int v = 1; v <= 64; ++v) p[n++] = {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
  for (int v = 66; v <= 254; v += 2) p[n++] = {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
  p[n++] = {255, 255, 255};
  // The red mark's edges blend into the ground.
  const int steps = 256 - n;
  // The greys end at n = 161, leaving 95 steps for entries 161 to 255; the last one is the full
  // red.
  for (int i = 1; i <= steps; ++i) {
    auto mix = [&](double ground, double red) {
      return std::uint8_t(255 * (ground + (red - ground) * i / steps) + 0.5);
    };
    p[n++] = {mix(kGround.r, kRed.r), mix(kGround.g, kRed.g), mix(kGround.b, kRed.b)};
  }
  return p;
}

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, double spacing) {
  imaging::UseFont(cr, imaging::Face::kSansBold, size);
  cairo_text_extents_t whole;
  cairo_text_extents(cr, text, &whole);
  int letters = 0;
  for (const char* c = text; *c; ++c) ++letters;
  // Centred on the ink, letter-spaced runs included.
  const double ink = whole.width + spacing * (letters - 1);
  // The extents start at the ink, not the pen, so the bearing is taken off to put the ink's left
  // edge in place.
  double x = cx - ink / 2 - whole.x_bearing;
  const double y = cy - (whole.y_bearing + whole.height / 2);
  char one[2] = {0, 0};
  for (const char* c = text; *c; ++c) {
    one[0] = *c;
    cairo_text_extents_t e;
    cairo_text_extents(cr, one, &e);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, one);
    x += e.x_advance + spacing;
  }
}

}  // namespace tankdial_art
