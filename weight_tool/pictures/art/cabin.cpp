/*
 * Draws the aircraft from above with its cabin roof cut away, then pastes the empty seats into
 * place. DrawCabin paints in layers from back to front, so the order of its calls decides what
 * hides what. The parts are drawn in 96-dpi layout pixels under the canvas's scale, while the
 * frame's glow and the seats are placed in device pixels. The helpers share one cairo context, so
 * a path, dash or line cap left behind by one step affects the next.
 */
#include <cmath>

#include "airframe.h"
#include "artwork.h"
#include "seat_plan.h"

namespace paxtrim::art {
namespace {

using namespace airframe;

constexpr double kW = layout::kCabinSize.width;
constexpr double kH = layout::kCabinSize.height;

// Skin of a round body seen from above: dark at the sides, lit along the top.
void FillRoundBody(cairo_t* cr, double axis_y, double half, int peak) {
  // Scales a tone with the peak: for 112, at(55) is 61 and at(118) is 132. A peak above 216 would
  // take the blue past 255. The dark ends stay the same for any peak, and the highlight at 0.42
  // lies just above the axis.
  auto at = [peak](int percent) { return peak * percent / 100; };
  FillLinear(cr, 0, axis_y - half, 0, axis_y + half,
             {{0.0, 22, 24, 29},
              {0.22, at(55), at(59), at(66)},
              {0.42, peak, at(106), at(118)},
              {0.62, at(70), at(75), at(84)},
              {1.0, 16, 18, 22}});
}

void Outline(cairo_t* cr, int grey, double width) {
  // Strokes the path the caller has left and clears it, so a caller that needs the shape again
  // must lay it out again. The tone is slightly blue: grey 18 gives 18, 20, 24.
  SetRgb(cr, grey, grey + 2, grey + 6);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void PanelLine(cairo_t* cr, double x0, double y0, double x1, double y1, int grey = 34) {
  SetRgb(cr, grey, grey + 2, grey + 6);
  cairo_set_line_width(cr, 0.8);
  // Adds to the current path without clearing it first, so anything a caller left there would be
  // stroked as well.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A dark access hatch, where the tool writes a baggage weight in white.
void Hatch(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectangle(cr, x, y, w, h, 3);
  SetRgb(cr, 20, 22, 26);
  cairo_fill_preserve(cr);
  SetRgb(cr, 12, 13, 15);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A faint lighter line just inside the edge, lower at the top than at the bottom, gives the
  // hatch some depth.
  RoundedRectangle(cr, x + 0.5, y + 1.5, w - 1, h - 2, 3);
  SetRgb(cr, 110, 116, 128, 0.35);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void DrawWings(cairo_t* cr) {
  WingPath(cr);
  // Runs from the leading edge of the root at x = 118 to its trailing edge at 214, so the front of
  // the wing catches the light.
  FillLinear(cr, 118, 0, 214, 0, {{0, 112, 118, 130}, {0.12, 84, 90, 101}, {0.7, 62, 67, 76}, {1, 44, 47, 54}});
  Outline(cr, 18, 1);
  for (double side : {-1.0, 1.0}) {
    const double root = kAxisY + side * kHalfWidth;
    const double tip = kAxisY + side * 112;
    // Flap and aileron hinge lines, and the spar's rivet line.
    PanelLine(cr, 196, root, 178, kAxisY + side * 88);
    PanelLine(cr, 178, kAxisY + side * 88, 172, tip);
    PanelLine(cr, 178, kAxisY + side * 88, 186, kAxisY + side * 88);
    PanelLine(cr, 144, root, 150, tip, 52);
    // The heights are fixed numbers, not mirrored about the axis: the upper hatch spans 44 to 62,
    // the lower 140 to 158.
    Hatch(cr, 146, side < 0 ? 44 : 140, 52, 18);
    // Fuel filler outboard of the engine.
    cairo_arc(cr, 160, kAxisY + side * 89, 1.8, 0, 2 * M_PI);
    SetRgb(cr, 150, 154, 164);
    cairo_fill_preserve(cr);
    Outline(cr, 30, 0.6);
  }
}

void DrawTailplane(cairo_t* cr) {
  TailplanePath(cr);
  FillLinear(cr, 418, 0, 474, 0, {{0, 112, 118, 130}, {0.15, 82, 88, 99}, {1, 46, 49, 56}});
  Outline(cr, 18, 1);
  for (double side : {-1.0, 1.0}) {
    PanelLine(cr, 458, kAxisY + side * 30, 462, kAxisY + side * 64);
    // Red tips.
    cairo_save(cr);
    TailplanePath(cr);
    cairo_clip(cr);
    SetRgb(cr, 196, 28, 32);
    // The clip gives the red its rounded tip. The upper rectangle spans 29.5 to 41.5 and the tip
    // ends at 35.5, so 6 pixels turn red; the lower side matches.
    cairo_rectangle(cr, 400, side < 0 ? kAxisY - 70 : kAxisY + 58, 90, 12);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Fuselage and nacelles cast a soft shadow on the wings and tailplane below them.
void DrawCastShadow(cairo_t* cr) {
  SoftShadow(cr, 2, 3.5, 0.6, 2, [](cairo_t* s) {
    FuselagePath(s);
    NacellePath(s, kAxisY - kNacelleOffset);
    NacellePath(s, kAxisY + kNacelleOffset);
    cairo_fill(s);
  });
}

void DrawFuselage(cairo_t* cr) {
  FuselagePath(cr);
  FillRoundBody(cr, kAxisY, kHalfWidth, 112);
  Outline(cr, 14, 1.2);
  // Nose shading: the radome darkens towards its tip.
  cairo_save(cr);
  // Outline has used up the path, so it is laid out again as a clip. The clip keeps both the nose
  // shading and the red line within the skin, until the restore.
  FuselagePath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 70, kH);
  FillLinear(cr, 0, 0, 70, 0, {{0, 10, 11, 14, 0.85}, {1, 10, 11, 14, 0}});
  // Drops the shading rectangle, which the red fill below would otherwise include.
  cairo_new_path(cr);
  // Red cheat line along the spine of the tail cone.
  SetRgb(cr, 190, 26, 30);
  cairo_move_to(cr, 386, kAxisY - 5);
  cairo_curve_to(cr, 420, kAxisY - 4, 460, kAxisY - 3, 495, kAxisY - 1.5);
  cairo_line_to(cr, 495, kAxisY + 1.5);
  cairo_curve_to(cr, 460, kAxisY + 3, 420, kAxisY + 4, 386, kAxisY + 5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  Hatch(cr, 17, 89, 44, 21);
  // Wrap-around windscreen ahead of the cockpit, split by a centre post.
  const double reach = kCabinHalfWidth + 2.5;
  cairo_move_to(cr, kCabinFront + 18, kAxisY - reach);
  cairo_curve_to(cr, kCabinFront - 2, kAxisY - reach + 1, kCabinFront - 8, kAxisY - 16, kCabinFront - 8, kAxisY);
  cairo_curve_to(cr, kCabinFront - 8, kAxisY + 16, kCabinFront - 2, kAxisY + reach - 1, kCabinFront + 18,
                 kAxisY + reach);
  cairo_line_to(cr, kCabinFront + 18, kAxisY - reach);
  cairo_close_path(cr);
  FillLinear(cr, 0, kAxisY - reach, 0, kAxisY + reach,
             {{0, 40, 62, 92}, {0.3, 110, 150, 190}, {0.5, 34, 52, 80}, {1, 18, 28, 44}});
  Outline(cr, 12, 0.9);
  PanelLine(cr, kCabinFront - 9, kAxisY, kCabinFront + 2, kAxisY, 70);
}

void DrawPropeller(cairo_t* cr, double axis_y) {
  // Turning blades: a faint disc seen edge-on, two blades caught in it.
  cairo_save(cr);
  cairo_translate(cr, 45, axis_y);
  // Turns the unit circle into an ellipse 4.4 wide and 54 high. The path keeps that shape after
  // the restore, while the gradient and later strokes use the normal scale again.
  cairo_scale(cr, 2.2, 27);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillLinear(cr, 0, axis_y - 27, 0, axis_y + 27,
             {{0, 170, 176, 188, 0.1}, {0.5, 170, 176, 188, 0.5}, {1, 170, 176, 188, 0.1}});
  // Removes the disc from the path, so the first blade is filled and outlined alone.
  cairo_new_path(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 44, axis_y + side * 3);
    cairo_curve_to(cr, 42, axis_y + side * 11, 42.5, axis_y + side * 21, 44.5, axis_y + side * 25.5);
    cairo_curve_to(cr, 46.5, axis_y + side * 21, 47.5, axis_y + side * 11, 46.5, axis_y + side * 3);
    cairo_close_path(cr);
    FillLinear(cr, 42, 0, 47.5, 0, {{0, 130, 134, 144}, {1, 52, 54, 60}});
    Outline(cr, 16, 0.6);
    SetRgb(cr, 240, 200, 40);
    cairo_arc(cr, 44.6, axis_y + side * 23.8, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Spinner.
  cairo_move_to(cr, 52, axis_y - 6.5);
  cairo_curve_to(cr, 44, axis_y - 6, 38, axis_y - 3, 37, axis_y);
  cairo_curve_to(cr, 38, axis_y + 3, 44, axis_y + 6, 52, axis_y + 6.5);
  cairo_close_path(cr);
  FillLinear(cr, 0, axis_y - 6.5, 0, axis_y + 6.5, {{0, 120, 14, 18}, {0.35, 236, 84, 80}, {1, 96, 10, 14}});
  Outline(cr, 20, 0.8);
}

void DrawNacelle(cairo_t* cr, double axis_y) {
  NacellePath(cr, axis_y);
  FillRoundBody(cr, axis_y, 12, 128);
  Outline(cr, 14, 1);
  PanelLine(cr, 84, axis_y - 10, 84, axis_y + 10, 30);
  PanelLine(cr, 120, axis_y - 10.5, 120, axis_y + 10.5, 40);
  // Air intake and exhaust stacks.
  RoundedRectangle(cr, 54, axis_y - 2.5, 5, 5, 2);
  SetRgb(cr, 14, 14, 16);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    RoundedRectangle(cr, 100, axis_y + side * 9.5 - 1.5, 12, 3, 1.5);
    SetRgb(cr, 58, 40, 30);
    cairo_fill(cr);
  }
  // Comes last so that the spinner, which reaches back to x = 52, covers the blunt front of the
  // nacelle at 50.
  DrawPropeller(cr, axis_y);
}

void DrawFin(cairo_t* cr) {
  FinPath(cr);
  FillLinear(cr, 0, kAxisY - 3.5, 0, kAxisY + 3.5, {{0, 150, 156, 170}, {1, 60, 64, 72}});
  Outline(cr, 20, 0.7);
}

void DrawCabinInterior(cairo_t* cr) {
  const double top = kAxisY - kCabinHalfWidth;
  const double bottom = kAxisY + kCabinHalfWidth;
  // Cut edge of the roof: a lit rim around the open cabin.
  CabinCutPath(cr);
  // Three passes over one path. The black fill hides the inner half of this 3.2 stroke, leaving
  // 1.6 outside the edge; the dark 1.2 line then covers 0.6 of that, so about 1 pixel of bright
  // rim remains. The preserving calls keep the path for the last stroke.
  SetRgb(cr, 176, 182, 194);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  SetRgb(cr, 0, 0, 0);
  cairo_fill_preserve(cr);
  SetRgb(cr, 58, 62, 70);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

  // Cabin windows in the side walls, one per seat row.
  const double rows[] = {99, 138, 178, 208, 240, 272, 318, 352};
  for (double x : rows) {
    // Centres the windows 1.6 outside the cabin edge, in the wall between the floor at 33 and the
    // skin at 37 from the axis.
    for (double y : {top - 1.6, bottom + 1.6}) {
      RoundedRectangle(cr, x - 5, y - 1.1, 10, 2.2, 1);
      SetRgb(cr, 120, 170, 214);
      cairo_fill(cr);
    }
  }

  // Aisle runner.
  cairo_rectangle(cr, 118, kAxisY - 2.5, 178, 5);
  SetRgb(cr, 40, 18, 22);
  cairo_fill(cr);

  // Cockpit: instrument panel and control wheels.
  cairo_move_to(cr, 70, top + 6);
  cairo_curve_to(cr, 74, top + 3, 78, top + 2, 79, top + 2);
  cairo_line_to(cr, 79, bottom - 2);
  cairo_curve_to(cr, 78, bottom - 2, 74, bottom - 3, 70, bottom - 6);
  cairo_curve_to(cr, 69, kAxisY + 10, 69, kAxisY - 10, 70, top + 6);
  cairo_close_path(cr);
  FillLinear(cr, 69, 0, 79, 0, {{0, 22, 23, 26}, {1, 66, 68, 74}});
  Outline(cr, 10, 0.6);
  for (int i = 0; i < 7; ++i) {
    // Seven dials from y = 76.5 to 122.1. The fourth, at 99.3, sits almost on the centre line and
    // is the green one.
    const double y = top + 10 + i * 7.6;
    cairo_arc(cr, 75.5, y, 1.4, 0, 2 * M_PI);
    if (i == 3) {
      SetRgb(cr, 70, 200, 120);
    } else {
      SetRgb(cr, 170, 176, 186);
    }
    cairo_fill(cr);
  }
  for (double y : {kAxisY - 15, kAxisY + 15}) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 120, 124, 134);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 79, y);
    cairo_line_to(cr, 81.5, y);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 82, y - 5);
    cairo_line_to(cr, 82, y + 5);
    cairo_stroke(cr);
  }

  // Bulkhead between cockpit and cabin, open at the aisle.
  for (double side : {-1.0, 1.0}) {
    // Each half is 25 high, from the wall to 8 short of the axis, which leaves a 16-pixel gap for
    // the aisle.
    cairo_rectangle(cr, 117, side < 0 ? top : kAxisY + 8, 2.4, kCabinHalfWidth - 8);
    SetRgb(cr, 84, 88, 98);
    cairo_fill(cr);
  }

  // Rear baggage bay: net and tie-down rails behind the last row.
  SetRgb(cr, 70, 74, 84);
  // The round caps set for the control wheels still apply and add half the line width at each end:
  // a dash of 2 shows as 3, and the gap of 1.5 shrinks to 0.5.
  const double dash[] = {2.0, 1.5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 294, top + 1);
  cairo_line_to(cr, 294, bottom - 1);
  cairo_stroke(cr);
  // Back to solid lines; the dash would otherwise carry over to the rails, bags and later
  // outlines.
  cairo_set_dash(cr, nullptr, 0, 0);
  for (double y : {top + 10, bottom - 10}) PanelLine(cr, 300, y, 378, y, 40);
  struct Bag {
    double x, y, w, h;
    int r, g, b;
  };
  // clang-format off
  const Bag bags[] = {
      {336, top + 2.5, 22, 11, 64, 44, 32},  {360, top + 2.5, 16, 13, 46, 56, 74},
      {341, bottom - 13.5, 26, 11, 52, 58, 50}, {370, bottom - 16, 11, 14, 72, 40, 40},
  };
  // clang-format on
  for (const Bag& bag : bags) {
    Hatch(cr, bag.x, bag.y, bag.w, bag.h);
    RoundedRectangle(cr, bag.x + 0.5, bag.y + 0.5, bag.w - 1, bag.h - 1, 2.5);
    // Lit at the top left, dark at the bottom right: a red of 64 runs from 96 down to 32. A
    // component above 170 would pass 255 at the lit end.
    FillLinear(cr, bag.x, bag.y, bag.x + bag.w, bag.y + bag.h,
               {{0, bag.r * 3 / 2, bag.g * 3 / 2, bag.b * 3 / 2}, {1, bag.r / 2, bag.g / 2, bag.b / 2}});
    Outline(cr, 14, 0.7);
    // Handle.
    RoundedRectangle(cr, bag.x + bag.w / 2 - 3, bag.y + bag.h / 2 - 1, 6, 2, 1);
    SetRgb(cr, 20, 20, 22);
    cairo_fill(cr);
  }
}

void DrawAirstair(cairo_t* cr) {
  const double sill = kAxisY + kHalfWidth;
  // The open door in the lower cabin wall.
  cairo_rectangle(cr, 302, kAxisY + kCabinHalfWidth - 1, 22, sill - kAxisY - kCabinHalfWidth + 1);
  SetRgb(cr, 6, 6, 8);
  cairo_fill(cr);
  const double foot = sill + 24;
  for (double x : {303.0, 323.0}) {
    cairo_rectangle(cr, x - 1.2, sill - 1, 2.4, foot - sill + 1);
    FillLinear(cr, x - 1.2, 0, x + 1.2, 0, {{0, 220, 224, 232}, {1, 110, 114, 124}});
    cairo_new_path(cr);
  }
  for (int i = 0; i < 4; ++i) {
    // Four treads 5.6 apart; the last ends at 159.3, just above the foot of the rails at 160.5.
    const double y = sill + 3 + i * 5.6;
    RoundedRectangle(cr, 304, y, 18, 3, 0.8);
    FillLinear(cr, 0, y, 0, y + 3, {{0, 150, 154, 164}, {1, 62, 64, 72}});
    cairo_new_path(cr);
  }
}

void DrawFrame(cairo_t* cr, int dpi) {
  // A soft glow inside a thin light line.
  cairo_surface_t* target = cairo_get_target(cr);
  // The glow gets a canvas of its own, as large as the target in device pixels, so that the blur
  // softens only this line and not the aircraft.
  Canvas glow(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  ScaleDrawing(glow.cr(), dpi);
  RoundedRectangle(glow.cr(), 3, 3, kW - 6, kH - 6, 8);
  SetRgb(glow.cr(), 200, 206, 218);
  cairo_set_line_width(glow.cr(), 3);
  cairo_stroke(glow.cr());
  Blur(glow.surface(), layout::ScaledLength(2, dpi));
  cairo_save(cr);
  // The glow is already in device pixels. Under the drawing's scale it would be enlarged a second
  // time, by 1.25 at 120 dpi.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, glow.surface(), 0, 0);
  cairo_paint_with_alpha(cr, 0.7);
  cairo_restore(cr);
  RoundedRectangle(cr, 3.5, 3.5, kW - 7, kH - 7, 7.5);
  SetRgb(cr, 222, 226, 234);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

RgbImage DrawCabin(int dpi) {
  PictureCanvas canvas(layout::kCabinSize.width, layout::kCabinSize.height, dpi, Rgb{0, 0, 0});
  cairo_t* cr = canvas.cr();
  DrawWings(cr);
  DrawTailplane(cr);
  DrawCastShadow(cr);
  DrawFuselage(cr);
  DrawNacelle(cr, kAxisY - kNacelleOffset);
  DrawNacelle(cr, kAxisY + kNacelleOffset);
  DrawCabinInterior(cr);
  DrawFin(cr);
  DrawAirstair(cr);
  DrawFrame(cr, dpi);
  // Seats last, whole boxes, so every place matches its toggle's picture exactly.
  for (const SeatPlan& plan : kSeatPlans) {
    // Drawn once per plan and pasted for each of its toggles. Just the empty picture is used here.
    const RgbImage seat = DrawSeat(plan.kind, dpi).empty;
    for (int i = 0; i < plan.toggle_count; ++i) {
      // The box is worked out for this dpi, so it goes to Paste as it is, without the canvas's
      // scale.
      const layout::Box box = layout::SeatBoxOnCabin(plan.toggles[i], dpi);
      Paste(canvas, seat, box.x, box.y);
    }
  }
  return ToRgb(canvas);
}

}  // namespace paxtrim::art
