// The fuel dial face: a bezel with a screw in each corner, the two scales
// placed from the module's own calibration tables, and the lettering.
#include <cmath>

#include "tankdial_art.h"
#include "tankdial_scale.h"

namespace tankdial_art {

namespace {

constexpr double kCentre = tankdial::kFaceSize / 2.0;

// Sets the source for later strokes, fills and lettering; it stays in force until another call
// replaces it.
void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Bold lettering centred on (cx, cy), with extra space between the letters.
void Text(cairo_t* cr, const char* text, double cx, double cy, double size, double spacing = 0) {
  imaging::UseFont(cr, imaging::Face::kSansBold, size);
  cairo_text_extents_t whole;
  // Measured as one run to find the ink's true width and height. The text is drawn in whatever
  // source colour the caller has set.
  cairo_text_extents(cr, text, &whole);
  int letters = 0;
  for (const char* c = text; *c; ++c) ++letters;
  // Centred on the ink, letter-spaced runs included.
  const double ink = whole.width + spacing * (letters - 1);
  // Ink starts x_bearing to the right of the drawing origin, so that is taken off to centre the
  // ink and not the advance box.
  double x = cx - ink / 2 - whole.x_bearing;
  // y_bearing runs from the baseline to the ink's top and is negative above it: with -12 and a
  // height of 12 the baseline falls 6 below cy.
  const double y = cy - (whole.y_bearing + whole.height / 2);
  char one[2] = {0, 0};
  for (const char* c = text; *c; ++c) {
    one[0] = *c;
    cairo_text_extents_t e;
    cairo_text_extents(cr, one, &e);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, one);
    // The advance, not the ink width, leads to the next letter, so each keeps its own side
    // bearings.
    x += e.x_advance + spacing;
  }
}

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// The middle of a dial pixel: what the needle turns about and points at.
Vec PixelCentre(int x, int y) { return {x + 0.5, y + 0.5}; }

void Grey(cairo_t* cr, int level) { cairo_set_source_rgb(cr, level / 255.0, level / 255.0, level / 255.0); }

// Only adds the circle to the path; the caller fills it. The new sub-path stops cairo_arc from
// joining the circle to an earlier current point with a line.
void Disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// A grey gradient from the first point to the second, levels 0 to 255. The caller owns the pattern
// and hands it to FillWith, which releases it.
cairo_pattern_t* Diagonal(double x0, double y0, double x1, double y1, int from, int to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, from / 255.0, from / 255.0, from / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, to / 255.0, to / 255.0, to / 255.0);
  return p;
}

// Fills the current path and uses up the pattern. The context holds its own reference once the
// source is set, so the caller's can be dropped here, and the caller must not use the pattern
// again.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Screw(cairo_t* cr, double cx, double cy, double slot_degrees) {
  const double r = 10.5;
  Disc(cr, cx, cy, r + 1);
  Grey(cr, 34);
  cairo_fill(cr);
  // The inner circle sits up and to the left of the middle, which puts the highlight on the same
  // side as the bezel's light.
  cairo_pattern_t* head = cairo_pattern_create_radial(cx - 3.5, cy - 3.5, 1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(head, 0, 0.84, 0.84, 0.84);
  cairo_pattern_add_color_stop_rgb(head, 1, 0.30, 0.30, 0.30);
  Disc(cr, cx, cy, r);
  FillWith(cr, head);
  const double a = slot_degrees * kPi / 180.0;
  // Unit vectors along the slot and at right angles to it; with y downwards the angle runs
  // clockwise from +x.
  const Vec along = {std::cos(a), std::sin(a)}, across = {-std::sin(a), std::cos(a)};
  const Vec c = {cx, cy};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int side = 0; side < 2; ++side) {
    // The slot, and the lit far wall of it.
    const Vec shift = across * (side ? 1.6 : 0.0);
    // The ends stop 1.5 short of the head's edge, so the slot is 18 long. The light line lies 1.6
    // to one side and is drawn second, over the dark slot's border.
    const Vec from = c - along * (r - 1.5) + shift, to = c + along * (r - 1.5) + shift;
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_line_width(cr, side ? 1.0 : 3.0);
    Grey(cr, side ? 150 : 40);
    cairo_stroke(cr);
  }
}

// Painted from the outside in: each smaller disc covers the middle of the one before and leaves a
// ring of it, from 150 to 144, then to 140, then a dark line to 138. The first two gradients run
// opposite ways, so the outer ring is lit at the upper left and the inner one at the lower right.
void Bezel(cairo_t* cr) {
  Disc(cr, kCentre, kCentre, 150);
  FillWith(cr, Diagonal(40, 40, 262, 262, 150, 36));
  Disc(cr, kCentre, kCentre, 144);
  FillWith(cr, Diagonal(40, 40, 262, 262, 32, 112));
  Disc(cr, kCentre, kCentre, 140);
  Grey(cr, 14);
  cairo_fill(cr);
  cairo_pattern_t* ground = cairo_pattern_create_radial(kCentre, kCentre - 20, 0, kCentre, kCentre, 138);
  cairo_pattern_add_color_stop_rgb(ground, 0, 31 / 255.0, 31 / 255.0, 31 / 255.0);
  cairo_pattern_add_color_stop_rgb(ground, 1, kGround.r, kGround.g, kGround.b);
  Disc(cr, kCentre, kCentre, 138);
  FillWith(cr, ground);
  // The bezel's shadow on the dial, and the light on its outer rim.
  cairo_pattern_t* shadow = cairo_pattern_create_radial(kCentre, kCentre, 126, kCentre, kCentre, 138);
  // Fully clear up to radius 126, then darker towards 138, so only the dial's outer 12 pixels are
  // shaded.
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0.05, 0.05, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0.05, 0.05, 0.05, 0.8);
  Disc(cr, kCentre, kCentre, 138);
  FillWith(cr, shadow);
  // From just past the left, over the top, to the upper right. At width 1.2 the line reaches
  // radius 149.9, just inside the outermost disc.
  cairo_arc(cr, kCentre, kCentre, 149.3, kPi * 1.05, kPi * 1.7);
  cairo_set_line_width(cr, 1.2);
  Grey(cr, 200);
  cairo_stroke(cr);
}

// A smooth line through the scale's points (Catmull-Rom as Bézier pieces).
void Arc(cairo_t* cr, const Vec* p, int n) {
  cairo_move_to(cr, p[0].x, p[0].y);
  for (int i = 0; i + 1 < n; ++i) {
    // The first and last pieces have no outer neighbour, so the end point stands in for it.
    const Vec before = p[i > 0 ? i - 1 : 0], after = p[i + 2 < n ? i + 2 : n - 1];
    // A sixth of the span between neighbours places the control points. For evenly spaced 0, 6,
    // 12, 18 the middle piece gets 8 and 10, so a straight run stays straight.
    const Vec c1 = p[i] + (p[i + 1] - before) * (1.0 / 6), c2 = p[i + 1] - (after - p[i]) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p[i + 1].x, p[i + 1].y);
  }
  SetColour(cr, kMarking);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Runs along the ray from the pivot, from `inner` before the scale point to `outer` beyond it: 13
// and 2.5 make a tick 15.5 long, mostly on the pivot's side. The colour is the caller's.
void Tick(cairo_t* cr, Vec pivot, Vec unit, double distance, double inner, double outer, double width) {
  const Vec from = pivot + unit * (distance - inner), to = pivot + unit * (distance + outer);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_stroke(cr);
}

// One scale: its arc, a tick across the arc at every calibration point (the
// point itself on the tick), "F" beyond full, "0" under the red zero mark and
// "50" on the pivot's side.
void Scale(cairo_t* cr, tankdial::Point pivot_pixel, const gauge::ScalePoint* table) {
  const Vec pivot = PixelCentre(pivot_pixel.x, pivot_pixel.y);
  Vec points[tankdial::kScalePoints];
  for (unsigned i = 0; i < tankdial::kScalePoints; ++i) points[i] = PixelCentre(table[i].x, table[i].y);
  Arc(cr, points, tankdial::kScalePoints);
  for (unsigned i = 0; i < tankdial::kScalePoints; ++i) {
    const Vec ray = points[i] - pivot;
    const double distance = std::hypot(ray.x, ray.y);
    // Needs a scale point away from the pivot, since the distance is the divisor.
    const Vec unit = ray * (1 / distance);
    const double value = table[i].value;
    // Exact comparison works because the tables' marks are whole numbers. Other values, such as 25
    // and 75, get a plain tick here and their lettering in DrawFace.
    if (value == 0) {
      SetColour(cr, kRed);
      Tick(cr, pivot, unit, distance, 13, 2.5, 5);
      const Vec below = points[i] + unit * 3 + Vec{0, 13};
      // The tick left the source red; the lettering needs the marking colour back.
      SetColour(cr, kMarking);
      Text(cr, "0", below.x, below.y, 12);
    } else if (value == 12) {
      SetColour(cr, kMarking);
      Tick(cr, pivot, unit, distance, 7, 1.5, 2);
    } else {
      SetColour(cr, kMarking);
      Tick(cr, pivot, unit, distance, 13, 2.5, 3);
      if (value == 100) {
        const Vec f = points[i] + unit * 12;
        Text(cr, "F", f.x, f.y, 15);
      } else if (value == 50) {
        const Vec fifty = points[i] - unit * 23;
        Text(cr, "50", fifty.x, fifty.y, 12);
      }
    }
  }
}

// Capitals one above another, evenly down a label's box.
void Stacked(cairo_t* cr, const char* word, const tankdial::Box& box, double size) {
  int letters = 0;
  for (const char* c = word; *c; ++c) ++letters;
  char one[2] = {0, 0};
  for (int i = 0; i < letters; ++i) {
    one[0] = word[i];
    // Letter i is centred in its own equal share of the height: four letters in a box 80 high sit
    // at 10, 30, 50 and 70.
    Text(cr, one, box.x + box.width / 2.0, box.y + box.height * (i + 0.5) / letters, size);
  }
}

}  // namespace

// Later parts paint over earlier ones, so the bezel with its ground must come before the scales
// and lettering, and it covers any part of a screw it reaches.
void DrawFace(cairo_t* cr) {
  const double near = 22, far = tankdial::kFaceSize - 22;
  Screw(cr, near, near, 35);
  Screw(cr, far, near, 120);
  Screw(cr, near, far, 75);
  Screw(cr, far, far, 160);
  Bezel(cr);

  Scale(cr, tankdial::kMainPivot, tankdial::kMainScale);
  Scale(cr, tankdial::kAuxPivot, tankdial::kAuxScale);

  // Text sets no colour itself, so this one serves all the lettering below.
  SetColour(cr, kMarking);
  Text(cr, "RIGHT", kCentre, 46, 16, 2);
  Text(cr, "75", kCentre, 109, 12);
  Text(cr, "25", kCentre, 192, 12);
  Text(cr, "Percent %", kCentre, 223, 9.5);
  Text(cr, "FUEL", kCentre, 259, 17, 3);
  // The separate label bitmaps are cropped from the face at these same boxes, so the letters have
  // to stay inside them.
  Stacked(cr, "MAIN", tankdial::kMainLabel, 19);
  Stacked(cr, "AUX", tankdial::kAuxLabel, 21);
}

}  // namespace tankdial_art
