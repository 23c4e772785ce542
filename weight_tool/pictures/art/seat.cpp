/*
 * Draws a seat of a given kind from above, once empty and once with a person in it. Both pictures
 * go through the same steps: a black ground, then the seat in its kind's Style, and for the taken
 * one the person in the kind's Outfit on top, so they differ only where the person is painted.
 * Shapes use fixed layout coordinates, and the dpi is given to the canvas alone. Painting order
 * matters throughout, since later shapes cover earlier ones.
 */
#include <cmath>

#include "artwork.h"
#include "form_layout.h"

namespace paxtrim::art {
namespace {

struct Tone {
  int r, g, b;
};

// Multiplies each channel, rounds it and caps it at 255: 240 at 1.08 would be 259 and becomes 255,
// while 78 at 0.45 becomes 35. There is no lower cap, so the factor must not be negative.
Tone Scale(Tone t, double f) {
  auto c = [f](int v) { return static_cast<int>(std::lround(std::fmin(255.0, v * f))); };
  return {c(t.r), c(t.g), c(t.b)};
}

// A rounded block lit from the upper left.
void Cushion(cairo_t* cr, double x, double y, double w, double h, double radius, Tone base) {
  RoundedRectangle(cr, x, y, w, h, radius);
  const Tone hi = Scale(base, 1.35);
  const Tone lo = Scale(base, 0.7);
  // The gradient runs from the upper left corner down to 0.6 of the width, which puts the light at
  // the upper left. The outline below strokes the same path, so it relies on the fill leaving that
  // path in place.
  FillLinear(cr, x, y, x + w * 0.6, y + h,
             {{0, hi.r, hi.g, hi.b}, {0.45, base.r, base.g, base.b}, {1, lo.r, lo.g, lo.b}});
  const Tone edge = Scale(base, 0.45);
  SetRgb(cr, edge.r, edge.g, edge.b);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

struct Style {
  Tone fabric;
  Tone frame;
  bool wall_at_top;
};

// The two crew seats share their tones, as do the two passenger seats; within each pair only the
// side of the wall differs.
Style StyleOf(SeatKind kind) {
  switch (kind) {
    case SeatKind::kPilot:
      return {{78, 80, 88}, {46, 46, 52}, false};
    case SeatKind::kCopilot:
      return {{78, 80, 88}, {46, 46, 52}, true};
    case SeatKind::kBottomPassenger:
      return {{150, 132, 104}, {84, 74, 62}, false};
    case SeatKind::kTopPassenger:
      return {{150, 132, 104}, {84, 74, 62}, true};
  }
  return {};
}

// The seat faces the left (the nose); its back is at the right of the box.
void DrawEmptySeat(cairo_t* cr, const Style& s) {
  // The crew seat is recognised by its fabric: red is 78 there and 150 for passengers. A passenger
  // fabric with red below 100 would get bolsters and the darker headrest.
  const bool cockpit = s.fabric.r < 100;
  // Window-side armrest runs longer than the aisle one.
  const double wall_y = s.wall_at_top ? 2.5 : 17.5;
  const double aisle_y = s.wall_at_top ? 17.5 : 2.5;
  Cushion(cr, 7.5, wall_y, 15, 3, 1.4, s.frame);
  Cushion(cr, 10.5, aisle_y, 12, 3, 1.4, s.frame);
  Cushion(cr, 4.5, 5, 17, 13, 3.2, s.fabric);  // seat cushion
  // Stitched seam across the cushion.
  const Tone seam = Scale(s.fabric, 0.62);
  SetRgb(cr, seam.r, seam.g, seam.b);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, 8.5, 7);
  cairo_line_to(cr, 8.5, 16);
  cairo_stroke(cr);
  if (cockpit) {
    // Side bolsters of a crew seat.
    const Tone bolster = Scale(s.fabric, 0.8);
    SetRgb(cr, bolster.r, bolster.g, bolster.b, 0.9);
    RoundedRectangle(cr, 9, 5.5, 11, 2.2, 1);
    RoundedRectangle(cr, 9, 15.3, 11, 2.2, 1);
    cairo_fill(cr);
  }
  // Drawn after the cushion, whose right end at 21.5 it overlaps from 20 on; the headrest then
  // goes over the backrest.
  Cushion(cr, 20, 2.5, 7, 18, 3, Scale(s.fabric, 0.92));                        // backrest
  Cushion(cr, 23.5, 6.5, 3.6, 10, 1.6, Scale(s.fabric, cockpit ? 0.75 : 1.1));  // headrest
}

struct Outfit {
  Tone top;
  Tone legs;
  Tone hair;
  bool crew;
};

Outfit OutfitOf(SeatKind kind) {
  switch (kind) {
    case SeatKind::kPilot:
      return {{240, 242, 246}, {44, 54, 96}, {70, 48, 30}, true};
    case SeatKind::kCopilot:
      return {{240, 242, 246}, {44, 54, 96}, {40, 32, 26}, true};
    case SeatKind::kBottomPassenger:
      return {{46, 100, 200}, {52, 54, 62}, {92, 60, 34}, false};
    case SeatKind::kTopPassenger:
      return {{46, 100, 200}, {52, 54, 62}, {168, 128, 70}, false};
  }
  return {};
}

// Strokes the same line twice: first darker and 0.9 wider, then in the tone itself, which leaves a
// 0.45 rim on each side. A 4.0 leg is thus 4.9 wide in all. The round cap and the last line width
// stay set on the context afterwards.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Tone t) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Tone edge = Scale(t, 0.6);
  SetRgb(cr, edge.r, edge.g, edge.b);
  cairo_set_line_width(cr, width + 0.9);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  SetRgb(cr, t.r, t.g, t.b);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Seen from above, facing the nose: thighs forward on the cushion, arms on the lap.
void DrawPerson(cairo_t* cr, const Outfit& o) {
  const Tone skin{226, 178, 140};
  const Tone shoe{26, 24, 24};
  Limb(cr, 16, 8.8, 6.5, 8.6, 4.0, o.legs);
  Limb(cr, 16, 14.2, 6.5, 14.4, 4.0, o.legs);
  SetRgb(cr, shoe.r, shoe.g, shoe.b);
  cairo_arc(cr, 4.6, 8.6, 1.9, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 4.6, 14.4, 1.9, 0, 2 * M_PI);
  cairo_fill(cr);

  // Shoulders and back.
  cairo_save(cr);
  cairo_translate(cr, 19.0, 11.5);
  cairo_scale(cr, 4.8, 8.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The unit circle has become an ellipse with radii 4.8 and 8.2. Restoring before painting keeps
  // that path but drops the scaling, which would otherwise distort the gradient and the outline's
  // width.
  cairo_restore(cr);
  const Tone hi = Scale(o.top, 1.08);
  const Tone lo = Scale(o.top, 0.72);
  FillLinear(cr, 16, 4, 22, 19, {{0, hi.r, hi.g, hi.b}, {1, lo.r, lo.g, lo.b}});
  const Tone edge = Scale(o.top, 0.5);
  SetRgb(cr, edge.r, edge.g, edge.b);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);

  const Tone sleeve = Scale(o.top, 0.9);
  Limb(cr, 18.5, 5.2, 12.5, 6.2, 2.8, sleeve);
  Limb(cr, 18.5, 17.8, 12.5, 16.8, 2.8, sleeve);
  SetRgb(cr, skin.r, skin.g, skin.b);
  cairo_arc(cr, 11.0, 7.4, 1.6, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 11.0, 15.6, 1.6, 0, 2 * M_PI);
  cairo_fill(cr);

  if (o.crew) {
    // Epaulettes.
    SetRgb(cr, 24, 28, 48);
    RoundedRectangle(cr, 18.3, 3.9, 2.6, 2.2, 0.6);
    RoundedRectangle(cr, 18.3, 16.9, 2.6, 2.2, 0.6);
    cairo_fill(cr);
    SetRgb(cr, 222, 180, 60);
    cairo_rectangle(cr, 19.2, 3.9, 0.7, 2.2);
    cairo_rectangle(cr, 19.2, 16.9, 0.7, 2.2);
    cairo_fill(cr);
  }

  // Head: face towards the nose, hair on top.
  SetRgb(cr, skin.r, skin.g, skin.b);
  // The skin circle reaches left to 13.9 and the hair drawn over it only to 15.4, so a strip of
  // face stays visible towards the nose.
  cairo_arc(cr, 17.6, 11.5, 3.7, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 14.1, 11.5, 0.9, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_t* hair = cairo_pattern_create_radial(18.0, 10.4, 0.5, 18.8, 11.5, 3.8);
  const Tone hair_hi = Scale(o.hair, 1.3);
  AddStop(hair, 0, hair_hi.r, hair_hi.g, hair_hi.b);
  AddStop(hair, 1, o.hair.r, o.hair.g, o.hair.b);
  cairo_set_source(cr, hair);
  cairo_arc(cr, 18.9, 11.5, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  // Gives up only this function's reference; the context holds its own for as long as the pattern
  // is its source.
  cairo_pattern_destroy(hair);
  if (o.crew) {
    // Headset.
    SetRgb(cr, 36, 36, 40);
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, 18.4, 7.4);
    cairo_line_to(cr, 18.4, 15.6);
    cairo_stroke(cr);
    RoundedRectangle(cr, 16.8, 6.6, 3.2, 1.8, 0.8);
    RoundedRectangle(cr, 16.8, 14.6, 3.2, 1.8, 0.8);
    cairo_fill(cr);
  }
}

RgbImage Render(SeatKind kind, bool taken, int dpi) {
  // The ground must be black and stay uncovered at the bottom left, the pixel the toggle takes its
  // transparent colour from.
  PictureCanvas canvas(layout::kSeatSize.width, layout::kSeatSize.height, dpi, Rgb{0, 0, 0});
  cairo_t* cr = canvas.cr();
  DrawEmptySeat(cr, StyleOf(kind));
  if (taken) DrawPerson(cr, OutfitOf(kind));
  return ToRgb(canvas);
}

}  // namespace

SeatPictures DrawSeat(SeatKind kind, int dpi) { return {Render(kind, false, dpi), Render(kind, true, dpi)}; }

}  // namespace paxtrim::art
