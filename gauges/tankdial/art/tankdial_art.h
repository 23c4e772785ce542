// The fuel dial's artwork: drawing helpers, the face and the needle.
#pragma once

#include "canvas.h"
#include "geometry.h"
#include "lettering.h"
#include "module_bitmap.h"

namespace tankdial_art {

using imaging::kPi;

// Every bitmap of the module shares this colour table: entry 0 pure black,
// then neutral greys and the ramp from the dial's ground to the red mark.
std::vector<imaging::Rgb> FuelPalette();

struct Colour {
  double r, g, b;
};
constexpr Colour kGround = {24 / 255.0, 24 / 255.0, 24 / 255.0};
constexpr Colour kMarking = {238 / 255.0, 238 / 255.0, 238 / 255.0};
constexpr Colour kRed = {205 / 255.0, 30 / 255.0, 26 / 255.0};

void SetColour(cairo_t* cr, const Colour& c);
// Bold lettering centred on (cx, cy), with extra space between the letters.
void Text(cairo_t* cr, const char* text, double cx, double cy, double size, double spacing = 0);

void DrawFace(cairo_t* cr);
void DrawNeedle(cairo_t* cr);

}  // namespace tankdial_art
