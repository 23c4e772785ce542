// The meter face: a bezel ring with four screws, the near-black face, the
// brushed plate below and the scale placed from the module's calibration table.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "chargedial_art.h"
#include "geometry.h"
#include "lettering.h"
#include "needle_motion.h"

using imaging::kPi;
using namespace chargedial;

namespace chargedial_art {

namespace {

// A point `r` from the scale centre, `degrees` clockwise from straight up.
void Polar(double degrees, double r, double* x, double* y) {
  // Rows grow downwards, so the cosine is subtracted: 0 degrees at r 138 gives (151.5, 86.5).
  const double a = degrees * kPi / 180.0;
  *x = kScaleX + r * std::sin(a);
  *y = kScaleY - r * std::cos(a);
}

// Strokes in whatever colour the caller has set. Butt caps end the line exactly at r0 and r1.
void Mark(cairo_t* cr, double degrees, double r0, double r1, double width) {
  double x, y;
  Polar(degrees, r0, &x, &y);
  cairo_move_to(cr, x, y);
  Polar(degrees, r1, &x, &y);
  cairo_line_to(cr, x, y);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
}

void UseFont(cairo_t* cr, double size) { imaging::UseFont(cr, imaging::Face::kSansBold, size); }

// Text whose ink is centred on (cx, cy). Filled as a path: shown glyphs would
// snap to whole pixels.
void Figure(cairo_t* cr, const char* text, double cx, double cy) {
  imaging::MoveToCentre(cr, text, cx, cy);
  cairo_text_path(cr, text);
  cairo_fill(cr);
}

// A slotted screw head, lit from the upper left.
void Screw(cairo_t* cr, double x, double y, double r, double slot_degrees) {
  // The shadow goes down first, shifted right and down, so the head leaves only a sliver of it
  // showing.
  cairo_arc(cr, x + 0.6, y + 0.8, r + 0.6, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_fill(cr);
  cairo_pattern_t* head = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(head, 0, 214 / 255.0, 214 / 255.0, 218 / 255.0);
  cairo_pattern_add_color_stop_rgb(head, 0.6, 128 / 255.0, 128 / 255.0, 134 / 255.0);
  cairo_pattern_add_color_stop_rgb(head, 1, 58 / 255.0, 58 / 255.0, 62 / 255.0);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_set_source(cr, head);
  cairo_fill(cr);
  cairo_pattern_destroy(head);
  const double a = slot_degrees * kPi / 180.0, dx = std::cos(a) * r * 0.85, dy = std::sin(a) * r * 0.85;
  // The floor keeps small slots visible: r 4.2 would give 1.18 and gets 1.2, while r 6.5 gives
  // 1.82.
  cairo_set_line_width(cr, std::max(1.2, r * 0.28));
  cairo_move_to(cr, x - dx, y - dy);
  cairo_line_to(cr, x + dx, y + dy);
  cairo_set_source_rgb(cr, 28 / 255.0, 28 / 255.0, 30 / 255.0);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, x - dx + 0.5, y - dy + 0.7);
  cairo_line_to(cr, x + dx + 0.5, y + dy + 0.7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_stroke(cr);
}

// Paints whole discs, each over the last, so it has to come before the face. The lip's disc
// reaches 133.5 and the face later covers it to 131, which leaves a 2.5-pixel rim.
void Bezel(cairo_t* cr) {
  cairo_arc(cr, kCentreX, kCentreY, kRingOuter, 0, 2 * kPi);
  cairo_pattern_t* ring = cairo_pattern_create_linear(kCentreX - 110, kCentreY - 110, kCentreX + 110, kCentreY + 110);
  cairo_pattern_add_color_stop_rgb(ring, 0, 96 / 255.0, 96 / 255.0, 100 / 255.0);
  cairo_pattern_add_color_stop_rgb(ring, 0.45, 44 / 255.0, 44 / 255.0, 47 / 255.0);
  cairo_pattern_add_color_stop_rgb(ring, 1, 16 / 255.0, 16 / 255.0, 18 / 255.0);
  cairo_set_source(cr, ring);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
  // A thin bright edge all round, and the lip the face sinks behind.
  cairo_arc(cr, kCentreX, kCentreY, kRingOuter - 1.2, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_stroke(cr);
  cairo_arc(cr, kCentreX, kCentreY, kRingInner + 2.5, 0, 2 * kPi);
  // Runs dark to light, against the ring's light to dark, so that the lip looks sunken.
  cairo_pattern_t* lip = cairo_pattern_create_linear(kCentreX - 95, kCentreY - 95, kCentreX + 95, kCentreY + 95);
  cairo_pattern_add_color_stop_rgb(lip, 0, 12 / 255.0, 12 / 255.0, 14 / 255.0);
  cairo_pattern_add_color_stop_rgb(lip, 1, 104 / 255.0, 104 / 255.0, 110 / 255.0);
  cairo_set_source(cr, lip);
  cairo_fill(cr);
  cairo_pattern_destroy(lip);
  // Puts the screws on the diagonals, midway across the ring: 140.5 / sqrt(2) is about 99.3 each
  // way. Bit 0 of i picks the right side and bit 1 the bottom.
  const double d = (kRingOuter + kRingInner) / 2 / std::sqrt(2.0);
  const double slots[4] = {25, 110, 70, 160};
  for (int i = 0; i < 4; ++i) Screw(cr, kCentreX + (i & 1 ? d : -d), kCentreY + (i & 2 ? d : -d), 6.5, slots[i]);
}

// Well-mixed integer hash: the plate's grain, the same on every run.
double Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
  // The low 16 bits become -0.5 to 0.5, both ends included.
  return (h & 0xffff) / 65535.0 - 0.5;
}

void Plate(cairo_t* cr) {
  const int top = kPlateTop, width = 302, height = 302 - kPlateTop;
  cairo_surface_t* grain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(grain);
  const int stride = cairo_image_surface_get_stride(grain);
  for (int y = 0; y < height; ++y) {
    // Depends on y alone, so a whole row shifts together, by at most 3 either way.
    const double row = 4.0 * Grain(7, y) + 2.0 * Grain(y, 3);  // faint brushed streaks
    for (int x = 0; x < width; ++x) {
      // Adds single-pixel grain of up to 3.5 and blocks 3 wide by 2 high of up to 1.25.
      double shade = row + 7.0 * Grain(x, y + top) + 2.5 * Grain(x / 3, (y + top) / 2);
      if (y == 0) shade += 26;  // lit top edge
      if (y == 1) shade += 10;
      auto channel = [&](int base) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(base + shade), 0L, 255L));
      };
      const std::uint32_t px = channel(kPlateColour.r) << 16 | channel(kPlateColour.g) << 8 | channel(kPlateColour.b);
      // Cairo's RGB24 pixel is a native-endian 32-bit word, so the whole word is copied. Rows are
      // found by the stride, which may exceed 4 * width.
      std::memcpy(data + y * stride + 4 * x, &px, 4);
    }
  }
  // Cairo must be told of pixels written behind its back before it uses the surface as a source.
  cairo_surface_mark_dirty(grain);
  // The two clips intersect, leaving the part of the inner disc from row 185 down. Restoring drops
  // both, so the screws and the scale are drawn unclipped.
  cairo_save(cr);
  cairo_arc(cr, kCentreX, kCentreY, kRingInner, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, top, width, height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, grain, 0, top);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(grain);
  Screw(cr, kCentreX - 108, top + 13, 4.2, 40);
  Screw(cr, kCentreX + 108, top + 13, 4.2, 135);
}

// Where the host points the needle for `value`: linear in the value between
// neighbouring calibration points.
double NeedleAt(double value) {
  const auto table = gauge::CalibrationTable(kScale);
  return gaugehost::AngleForValue(table.data(), table.size(), kPivotX, kPivotY, value);
}

void Scale(cairo_t* cr) {
  const double left_end = NeedleAt(kScale[0].value), right_end = NeedleAt(kScale[2].value);
  Colour(cr, kCream);
  // Cairo measures angles from the x axis, clockwise here, so straight up is -90. The arc runs
  // from left to right by increasing angle; cairo adds full turns to the right end if it is the
  // smaller.
  const double left = (left_end - kArcPastEndMarks - 90) * kPi / 180.0;
  const double right = (right_end + kArcPastEndMarks - 90) * kPi / 180.0;
  cairo_set_line_width(cr, 1.4);
  for (double r : {kArcInner, kArcOuter}) {
    // Without a new sub-path, cairo would join the end of the first arc to the start of the second
    // with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kScaleX, kScaleY, r, left, right);
  }
  cairo_stroke(cr);

  const double zero = NeedleAt(0.0), ten_left = NeedleAt(-kTenMarkValue), ten_right = NeedleAt(kTenMarkValue);
  // Zero is straight up, so a width of 3 about x 151.5 fills columns 150 to 152 exactly.
  Mark(cr, zero, kArcInner, kMarkOuter, 3.0);
  Mark(cr, ten_left, kArcInner, kMarkOuter, 2.6);
  Mark(cr, ten_right, kArcInner, kMarkOuter, 2.6);
  // These hide the arc's ends: half of 4.5 spans about 0.89 degrees at radius 145, more than the
  // 0.8 the lines run on.
  Mark(cr, left_end, kEndMarkInner, kEndMarkOuter, 4.5);
  Mark(cr, right_end, kEndMarkInner, kEndMarkOuter, 4.5);

  UseFont(cr, 14);
  const double r = (kFigureInner + kFigureOuter) / 2;
  const struct {
    const char* text;
    double degrees;
  } figures[] = {{"25", left_end}, {"10", ten_left}, {"0", zero}, {"10", ten_right}, {"25", right_end}};
  for (const auto& f : figures) {
    double x, y;
    Polar(f.degrees, r, &x, &y);
    Figure(cr, f.text, x, y);
  }

  // VOLTS, its ink just filling its rows.
  UseFont(cr, 20);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "VOLTS", &e);
  // The height measured at size 20 is scaled to 14.8, just under the 15 rows from 107 to 121.
  // Centred on 114.5, the ink spans 107.1 to 121.9 and stays out of the neighbouring rows.
  UseFont(cr, 20 * (kVoltsBottom + 1 - kVoltsTop - 0.2) / e.height);
  Figure(cr, "VOLTS", kScaleX, (kVoltsTop + kVoltsBottom + 1) / 2.0);
}

}  // namespace

// Works from back to front: the plate covers the lower part of the face and its shadow, and the
// scale goes on last.
void DrawFace(cairo_t* cr) {
  Bezel(cr);
  cairo_arc(cr, kCentreX, kCentreY, kRingInner, 0, 2 * kPi);
  Colour(cr, kFaceColour);
  cairo_fill(cr);
  // The bezel's shadow on the face's upper rim.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(kCentreX, kCentreY + 6, kRingInner - 12, kCentreX, kCentreY, kRingInner);
  // The clear inner circle sits 6 pixels low, so the shadow is 18 pixels deep at the top but only
  // 6 at the bottom.
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.7);
  cairo_arc(cr, kCentreX, kCentreY, kRingInner, 0, 2 * kPi);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  Plate(cr);
  Scale(cr);
}

}  // namespace chargedial_art
