/*
 * Draws the needle as five white one-pixel rows, with antialiasing off so that their edges stay
 * hard.
 */
#include "chargedial_art.h"

namespace chargedial_art {

void DrawNeedle(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Colour(cr, kWhite);
  for (int row = 0; row < kNeedleHeight; ++row)
    cairo_rectangle(cr, kNeedleFirstColumn, row, kNeedleRowEnd[row] + 1 - kNeedleFirstColumn, 1);
  cairo_fill(cr);
}

}  // namespace chargedial_art
