/*
 * Draws the program's icon, a red triangle with a person in it, and the small grey seat with a
 * question mark. The icon is designed on a 32-pixel grid and scaled to the requested size; its
 * colours and its opaque mask are returned separately. The seat has one fixed size and a black
 * ground.
 */
#include <cmath>

#include "artwork.h"

namespace paxtrim::art {
namespace {

constexpr int kIconSize = 32;
constexpr int kGrayedWidth = 19;
constexpr int kGrayedHeight = 14;

void TrianglePath(cairo_t* cr) {
  // Corners rounded by arcs between the three straight edges.
  cairo_move_to(cr, 4.5, 3);
  cairo_line_to(cr, 27.5, 3);
  cairo_curve_to(cr, 30, 3, 31, 5, 29.8, 7);
  cairo_line_to(cr, 17.8, 28.6);
  cairo_curve_to(cr, 17, 30, 15, 30, 14.2, 28.6);
  cairo_line_to(cr, 2.2, 7);
  cairo_curve_to(cr, 1, 5, 2, 3, 4.5, 3);
  cairo_close_path(cr);
}

}  // namespace

Icon DrawIcon(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  // Line widths scale too: the 1.4 outline is 0.7 pixels at size 16 and 11.2 at 256.
  cairo_scale(cr, static_cast<double>(size) / kIconSize, static_cast<double>(size) / kIconSize);
  TrianglePath(cr);
  FillLinear(cr, 0, 3, 0, 29, {{0, 246, 74, 64}, {0.5, 214, 26, 30}, {1, 150, 6, 12}});
  SetRgb(cr, 92, 0, 4);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Highlight along the top edge.
  SetRgb(cr, 255, 170, 160, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 5, 4.8);
  cairo_line_to(cr, 27, 4.8);
  cairo_stroke(cr);

  // The person, arms outstretched.
  const int ink[3] = {34, 18, 20};
  SetRgb(cr, ink[0], ink[1], ink[2]);
  cairo_arc(cr, 16, 9.2, 2.6, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 8.2, 12.4);
  cairo_curve_to(cr, 12, 13.6, 20, 13.6, 23.8, 12.4);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3.2);
  cairo_move_to(cr, 16, 12.8);
  cairo_line_to(cr, 16, 18.2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2.2);
  // One stroke from foot to hip to foot; the round join closes it where the body ends.
  cairo_move_to(cr, 14.2, 24.2);
  cairo_line_to(cr, 16, 18.2);
  cairo_line_to(cr, 17.8, 24.2);
  cairo_stroke(cr);

  Icon icon;
  icon.opaque = Coverage(canvas);
  // Unpremultiplied colours, so the anti-aliased edge keeps its own hue.
  icon.image = Unpremultiplied(canvas);
  return icon;
}

RgbImage DrawGrayedSeat() {
  Canvas canvas(kGrayedWidth, kGrayedHeight);
  cairo_t* cr = canvas.cr();
  SetRgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // Half-pixel edges let the one-pixel outline fill whole pixels, from the top row to the bottom
  // one.
  RoundedRectangle(cr, 1.5, 0.5, 16, 13, 3);
  SetRgb(cr, 72, 74, 80);
  cairo_fill_preserve(cr);
  SetRgb(cr, 128, 130, 136);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  UseFont(cr, Face::kSansBold, 12);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "?", &ext);
  // Centres the visible mark, not its advance. With a width of 7 and a bearing of 1, the pen
  // starts at 5 and the ink at 6, leaving 6 on both sides.
  cairo_move_to(cr, (kGrayedWidth - ext.width) / 2 - ext.x_bearing, (kGrayedHeight - ext.height) / 2 - ext.y_bearing);
  SetRgb(cr, 210, 212, 218);
  cairo_show_text(cr, "?");
  return ToRgb(canvas);
}

}  // namespace paxtrim::art
