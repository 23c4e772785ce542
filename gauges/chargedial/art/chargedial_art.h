// The meter's artwork: its colours, the needle bitmap's shape, the face and the
// needle. Where things lie on the face comes from the module's scale header.
#pragma once

#include "canvas.h"
#include "chargedial_scale.h"
#include "colour.h"

namespace chargedial_art {

constexpr imaging::Rgb kFaceColour = {0, 4, 12};
constexpr imaging::Rgb kCream = {210, 202, 152};
constexpr imaging::Rgb kPlateColour = {40, 50, 60};
constexpr imaging::Rgb kWhite = {255, 255, 255};

// The needle bitmap: visible from column 58, rows ending in a pointed tip.
constexpr int kNeedleWidth = 127;
constexpr int kNeedleHeight = 5;
constexpr int kNeedleFirstColumn = 58;
constexpr int kNeedleRowEnd[kNeedleHeight] = {120, 123, 126, 123, 120};

inline void Colour(cairo_t* cr, imaging::Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void DrawFace(cairo_t* cr);
void DrawNeedle(cairo_t* cr);

}  // namespace chargedial_art
