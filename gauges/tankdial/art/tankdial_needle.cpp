#include "tankdial_art.h"
#include "tankdial_scale.h"

namespace tankdial_art {

// Hard-edged, so the tip stays one pixel wide and the pivot one white pixel
// on its own; the host smooths the needle when it turns it.
void DrawNeedle(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double mid = tankdial::kNeedleTip.y + 0.5;
  cairo_move_to(cr, 8, mid - 2.4);
  cairo_line_to(cr, tankdial::kNeedleTip.x + 0.9, mid);
  cairo_line_to(cr, 8, mid + 2.4);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_rectangle(cr, tankdial::kNeedleBitmapPivot.x, tankdial::kNeedleBitmapPivot.y, 1, 1);
  cairo_fill(cr);
}

}  // namespace tankdial_art
