// The H-4 seen from above, nose left, in cabin picture pixels (498 x 203).
#pragma once

#include <cairo.h>

namespace paxtrim::art::airframe {

inline constexpr double kAxisY = 99.5;         // fuselage centre line
inline constexpr double kHalfWidth = 37;       // fuselage, outside
inline constexpr double kCabinHalfWidth = 33;  // cabin floor, inside the walls
inline constexpr double kCabinFront = 66;
inline constexpr double kCabinRear = 384;
inline constexpr double kNacelleOffset = 70;  // engine axes from the centre line

void FuselagePath(cairo_t* cr);
// Tips `reach` from the centre line; the cabin picture cuts them off at its edges.
void WingPath(cairo_t* cr, double reach = 112);
void TailplanePath(cairo_t* cr);
void NacellePath(cairo_t* cr, double axis_y);
void FinPath(cairo_t* cr);
void CabinCutPath(cairo_t* cr);

// Lays out wings, tailplane, nacelles and fuselage back to front, each as its own path for `paint`.
void ForEachPart(cairo_t* cr, void (*paint)(cairo_t*), double wing_reach);

}  // namespace paxtrim::art::airframe
