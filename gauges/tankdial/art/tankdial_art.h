// The fuel dial's artwork: its colours, the face and the needle.
#pragma once

#include "canvas.h"
#include "geometry.h"
#include "lettering.h"
#include "module_bitmap.h"

namespace tankdial_art {

using imaging::kPi;

struct Colour {
  double r, g, b;
};
constexpr Colour kGround = {24 / 255.0, 24 / 255.0, 24 / 255.0};
constexpr Colour kMarking = {238 / 255.0, 238 / 255.0, 238 / 255.0};
constexpr Colour kRed = {205 / 255.0, 30 / 255.0, 26 / 255.0};

void DrawFace(cairo_t* cr);
void DrawNeedle(cairo_t* cr);

}  // namespace tankdial_art
