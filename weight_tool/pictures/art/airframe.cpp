/*
 * Lays out the outlines of an aircraft seen from above as cairo paths, mirrored about kAxisY. The
 * path functions only add to the current path and leave colour, fill and stroke to the caller.
 * ForEachPart is the one that paints, calling back after each outline.
 */
#include "airframe.h"

#include <initializer_list>

namespace paxtrim::art::airframe {
namespace {

// One half of the fuselage edge, from nose to tail; `side` -1 is the top edge.
void FuselageEdge(cairo_t* cr, double side, bool forward) {
  const double y = kAxisY;
  const double w = kHalfWidth * side;
  if (forward) {
    cairo_move_to(cr, 5, y);
    cairo_curve_to(cr, 5, y + w * 0.55, 28, y + w * 0.93, 72, y + w * 0.98);
    cairo_curve_to(cr, 100, y + w, 200, y + w, 300, y + w);
    cairo_curve_to(cr, 370, y + w, 430, y + w * 0.36, 486, y + w * 0.17);
    cairo_curve_to(cr, 492, y + w * 0.15, 495, y + w * 0.08, 495, y);
  } else {
    // The same points as above in reverse order. It starts from the current point, (495, y), where
    // the forward half ended; a cairo_move_to here would split the outline in two. A change to one
    // branch needs the same change in the other.
    cairo_curve_to(cr, 495, y + w * 0.08, 492, y + w * 0.15, 486, y + w * 0.17);
    cairo_curve_to(cr, 430, y + w * 0.36, 370, y + w, 300, y + w);
    cairo_curve_to(cr, 200, y + w, 100, y + w, 72, y + w * 0.98);
    cairo_curve_to(cr, 28, y + w * 0.93, 5, y + w * 0.55, 5, y);
  }
}

void MirroredTrapezoid(cairo_t* cr, double root_le, double root_te, double tip_le, double tip_te, double tip_offset,
                       double tip_round) {
  for (double side : {-1.0, 1.0}) {
    // The root lies 6 inside the fuselage edge, 31 from the centre line, so a fuselage painted
    // afterwards covers the joint.
    const double root = kAxisY + side * (kHalfWidth - 6);
    const double tip = kAxisY + side * tip_offset;
    cairo_move_to(cr, root_le, root);
    cairo_line_to(cr, tip_le, tip - side * tip_round);
    cairo_curve_to(cr, tip_le, tip, tip_le + 4, tip, tip_le + 6, tip);
    cairo_line_to(cr, tip_te - 3, tip);
    cairo_curve_to(cr, tip_te, tip, tip_te, tip, tip_te, tip - side * tip_round);
    cairo_line_to(cr, root_te, root);
    cairo_close_path(cr);
  }
}

}  // namespace

void FuselagePath(cairo_t* cr) {
  FuselageEdge(cr, -1, true);
  FuselageEdge(cr, 1, false);
  cairo_close_path(cr);
}

void WingPath(cairo_t* cr, double reach) {
  // Zero at the default reach of 112, where the tip runs from x = 140 to 184. A reach of 190 gives
  // about 0.7 and a tip from about 155 to 171, so a longer wing goes on tapering.
  const double sweep = (reach - 112) / 112;
  MirroredTrapezoid(cr, 118, 214, 140 + 22 * sweep, 184 - 30 * sweep * 0.6, reach, 4);
}

void TailplanePath(cairo_t* cr) { MirroredTrapezoid(cr, 418, 474, 446, 474, 64, 5); }

void NacellePath(cairo_t* cr, double axis_y) {
  const double r = 12;
  // The blunt front, 14 high at x = 50, is drawn by the closing line; the rear runs to a point at
  // x = 218.
  cairo_move_to(cr, 50, axis_y - 7);
  cairo_curve_to(cr, 55, axis_y - r, 68, axis_y - r, 88, axis_y - r);
  cairo_line_to(cr, 160, axis_y - r + 0.5);
  cairo_curve_to(cr, 190, axis_y - 9, 206, axis_y - 4, 218, axis_y);
  cairo_curve_to(cr, 206, axis_y + 4, 190, axis_y + 9, 160, axis_y + r - 0.5);
  cairo_line_to(cr, 88, axis_y + r);
  cairo_curve_to(cr, 68, axis_y + r, 55, axis_y + r, 50, axis_y + 7);
  cairo_close_path(cr);
}

void FinPath(cairo_t* cr) {
  const double y = kAxisY;
  // Seen edge-on, the fin is a sliver at most 6.4 wide, starting 2 behind the cabin.
  cairo_move_to(cr, kCabinRear + 2, y);
  cairo_curve_to(cr, 400, y - 1.5, 414, y - 3, 430, y - 3.2);
  cairo_line_to(cr, 488, y - 2.4);
  cairo_curve_to(cr, 492, y - 2.2, 493, y, 493, y);
  cairo_curve_to(cr, 493, y, 492, y + 2.2, 488, y + 2.4);
  cairo_line_to(cr, 430, y + 3.2);
  cairo_curve_to(cr, 414, y + 3, 400, y + 1.5, kCabinRear + 2, y);
  cairo_close_path(cr);
}

void CabinCutPath(cairo_t* cr) {
  const double top = kAxisY - kCabinHalfWidth;
  const double bottom = kAxisY + kCabinHalfWidth;
  const double front = kCabinFront;
  const double rear = kCabinRear;
  cairo_move_to(cr, front + 16, top);
  cairo_line_to(cr, rear - 6, top);
  cairo_curve_to(cr, rear - 2, top, rear, top + 2, rear, top + 6);
  cairo_line_to(cr, rear, bottom - 6);
  cairo_curve_to(cr, rear, bottom - 2, rear - 2, bottom, rear - 6, bottom);
  cairo_line_to(cr, front + 16, bottom);
  cairo_curve_to(cr, front + 4, bottom, front, bottom - 14, front, kAxisY);
  cairo_curve_to(cr, front, top + 14, front + 4, top, front + 16, top);
  cairo_close_path(cr);
}

void ForEachPart(cairo_t* cr, void (*paint)(cairo_t*), double wing_reach) {
  WingPath(cr, wing_reach);
  // `paint` must leave the path empty, as cairo_fill does. With cairo_fill_preserve alone, the
  // wings would be painted again together with the tailplane.
  paint(cr);
  TailplanePath(cr);
  paint(cr);
  NacellePath(cr, kAxisY - kNacelleOffset);
  paint(cr);
  NacellePath(cr, kAxisY + kNacelleOffset);
  paint(cr);
  FuselagePath(cr);
  paint(cr);
}

}  // namespace paxtrim::art::airframe
