// The two bitmaps of boostdial: the manifold dial face and the needle.
#pragma once

#include <vector>

#include "canvas.h"
#include "geometry.h"
#include "lettering.h"
#include "module_bitmap.h"

namespace boostdial_art {

using imaging::kPi;

constexpr int kFaceSize = 302;
constexpr int kNeedleWidth = 90;
constexpr int kNeedleHeight = 13;

// Pixels outside the bezel's outer edge: the transparent corners.
bool OutsideBezel(int x, int y);
// Paints the whole face, corners included, onto an opaque surface.
void DrawManifoldFace(cairo_t* cr);

// The needle with its own colour table; `transparent` gets its pure black ground.
imaging::IndexedImage DrawNeedle(std::vector<bool>* transparent);

}  // namespace boostdial_art
