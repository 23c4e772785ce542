/*
 * Fills a white needle that tapers from x = 20 to a point at x = 120, symmetric about y = 4.5, the
 * centre of pivot row 4.
 */
#include "testdial_art.h"

namespace testdial_art {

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

}  // namespace testdial_art
