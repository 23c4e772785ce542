// The manifold dial face: a machined bezel with four screws, a speckled face,
// the near-black centre band and lettering circle, and both scales.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "boostdial_art.h"
#include "boostdial_scale.h"
#include "needle_motion.h"

namespace boostdial_art {

namespace {

constexpr double kCentre = kFaceSize / 2.0;  // the bezel and face are round about the bitmap's centre
constexpr double kBezelRadius = kFaceSize / 2.0;
constexpr double kLipRadius = 131;
constexpr double kFaceRadius = 127;
// Scale geometry about the needle pivot, whose pixel centre the needle turns about.
constexpr double kPivotX = boostdial::kPivotX + 0.5;
constexpr double kPivotY = boostdial::kPivotY + 0.5;
constexpr double kMarkOuter = 99, kLongMarkInner = 82, kShortMarkInner = 90;
constexpr double kNumberRadius = 113;
constexpr double kBandHalfWidth = 17, kLetteringRadius = 56;

struct Colour {
  double r, g, b;
};
constexpr Colour kWhite = {245 / 255.0, 245 / 255.0, 245 / 255.0};
constexpr Colour kBand = {17 / 255.0, 17 / 255.0, 19 / 255.0};

void Set(cairo_t* cr, const Colour& c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double Radians(double degrees_from_up) { return (degrees_from_up - 90.0) * kPi / 180.0; }

void Polar(double degrees, double radius, double* x, double* y) {
  *x = kPivotX + radius * std::cos(Radians(degrees));
  *y = kPivotY + radius * std::sin(Radians(degrees));
}

void Bezel(cairo_t* cr) {
  cairo_pattern_t* metal = cairo_pattern_create_linear(40, 20, 262, 282);
  cairo_pattern_add_color_stop_rgb(metal, 0.0, 0.50, 0.50, 0.52);
  cairo_pattern_add_color_stop_rgb(metal, 0.45, 0.28, 0.28, 0.30);
  cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.13, 0.13, 0.14);
  cairo_set_source(cr, metal);
  cairo_paint(cr);
  cairo_pattern_destroy(metal);
  // A fine turned ring half way across the bezel.
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, kCentre, kCentre, 142, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_stroke(cr);
  cairo_arc(cr, kCentre, kCentre, 143, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
  cairo_stroke(cr);
  // The lip that drops to the face is lit from the other side.
  cairo_pattern_t* lip = cairo_pattern_create_linear(60, 40, 242, 262);
  cairo_pattern_add_color_stop_rgb(lip, 0.0, 0.09, 0.09, 0.10);
  cairo_pattern_add_color_stop_rgb(lip, 1.0, 0.36, 0.36, 0.38);
  cairo_arc(cr, kCentre, kCentre, kLipRadius, 0, 2 * kPi);
  cairo_set_source(cr, lip);
  cairo_fill(cr);
  cairo_pattern_destroy(lip);
}

void Screw(cairo_t* cr, double degrees) {
  const double a = Radians(degrees);
  const double x = kCentre + 141.5 * std::cos(a), y = kCentre + 141.5 * std::sin(a);
  cairo_pattern_t* head = cairo_pattern_create_radial(x - 1.5, y - 1.5, 0.5, x, y, 4.5);
  cairo_pattern_add_color_stop_rgb(head, 0.0, 0.62, 0.62, 0.64);
  cairo_pattern_add_color_stop_rgb(head, 1.0, 0.22, 0.22, 0.24);
  cairo_arc(cr, x, y, 4.5, 0, 2 * kPi);
  cairo_set_source(cr, head);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(head);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  const double slot = Radians(degrees + 30);
  cairo_move_to(cr, x - 3.6 * std::cos(slot), y - 3.6 * std::sin(slot));
  cairo_line_to(cr, x + 3.6 * std::cos(slot), y + 3.6 * std::sin(slot));
  cairo_set_line_width(cr, 1.3);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.06, 0.9);
  cairo_stroke(cr);
}

// Dark grey flecked with dark blue, pixel by pixel from a fixed seed.
void SpeckledFace(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t seed = 0x4d415021u;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int y = 0; y < kFaceSize; ++y) {
    for (int x = 0; x < kFaceSize; ++x) {
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
      const double chance = next(), shade = next();
      if (dx * dx + dy * dy > kFaceRadius * kFaceRadius) continue;
      int r = 58 + int(shade * 9) - 4, g = r, b = r + 4;
      if (chance < 0.22) r = 24 + int(shade * 10), g = 30 + int(shade * 12), b = 70 + int(shade * 30);
      const std::uint32_t px = 0xff000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
      std::memcpy(data + y * stride + 4 * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// Darkens the face from clear at `inner` to `alpha` black at `outer`, about (cx, cy).
void Shade(cairo_t* cr, double cx, double cy, double inner, double outer, double alpha) {
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0, 0, 0, alpha);
  cairo_arc(cr, kCentre, kCentre, kFaceRadius, 0, 2 * kPi);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void FaceShading(cairo_t* cr) {
  // Deeper towards the rim, and the bezel's shadow falling from the upper left.
  Shade(cr, kCentre, kCentre, 80, kFaceRadius, 0.35);
  Shade(cr, kCentre + 6, kCentre + 6, kFaceRadius - 10, kFaceRadius + 6, 0.45);
}

void CentreBand(cairo_t* cr) {
  cairo_save(cr);
  cairo_arc(cr, kCentre, kCentre, kFaceRadius, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_rectangle(cr, kPivotX - kBandHalfWidth, 0, 2 * kBandHalfWidth, kFaceSize);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kPivotX, kPivotY, kLetteringRadius, 0, 2 * kPi);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A faint raised rim: the fill covers the stroke's inner half and the joins.
  cairo_set_line_width(cr, 2.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
  cairo_stroke_preserve(cr);
  Set(cr, kBand);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size) {
  imaging::UseFont(cr, imaging::Face::kSansCondensedBold, size);
  imaging::MoveToCentre(cr, text, cx, cy);
  Set(cr, kWhite);
  cairo_show_text(cr, text);
}

void Lettering(cairo_t* cr) {
  Text(cr, "Manifold", kPivotX, kPivotY - 9, 15);
  Text(cr, "Pressure", kPivotX, kPivotY + 10, 15);
  Text(cr, "IN.", kPivotX, 222, 12);
  Text(cr, "HG", kPivotX, 238, 12);
}

// The scale marks of both arcs, each where its needle points for its value.
struct Mark {
  int inches;
  double degrees;  // clockwise from straight up, seen from the needle pivot
  bool major;      // multiples of 5 carry the long marks and the numbers
};

// Every whole inch where the host points the arc's needle for it: linear in the
// value between the calibration points either side.
std::vector<Mark> ArcMarks(const boostdial::ScalePoint (&arc)[boostdial::kPointsPerArc]) {
  const auto table = gauge::CalibrationTable(arc);
  std::vector<Mark> marks;
  for (int inches = boostdial::kLowestInches; inches <= boostdial::kHighestInches; ++inches) {
    const double degrees = gaugehost::AngleForValue(table.data(), boostdial::kPointsPerArc, boostdial::kPivotX,
                                                    boostdial::kPivotY, inches);
    marks.push_back({inches, degrees, inches % 5 == 0});
  }
  return marks;
}

void Scale(cairo_t* cr, const std::vector<Mark>& marks) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Set(cr, kWhite);
  double lo = marks.front().degrees, hi = marks.back().degrees;
  if (lo > hi) std::swap(lo, hi);
  cairo_set_line_width(cr, 1.4);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kPivotX, kPivotY, kMarkOuter - 0.7, Radians(lo), Radians(hi));
  cairo_stroke(cr);
  for (const Mark& m : marks) {
    double x0, y0, x1, y1;
    Polar(m.degrees, m.major ? kLongMarkInner : kShortMarkInner, &x0, &y0);
    Polar(m.degrees, kMarkOuter, &x1, &y1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, m.major ? 3.0 : 1.8);
    cairo_stroke(cr);
    if (!m.major) continue;
    double nx, ny;
    Polar(m.degrees, kNumberRadius, &nx, &ny);
    Text(cr, std::to_string(m.inches).c_str(), nx, ny, 16);
  }
}

void Glass(cairo_t* cr) {
  cairo_save(cr);
  cairo_arc(cr, kCentre, kCentre, kFaceRadius, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_pattern_t* glare = cairo_pattern_create_linear(70, 30, 150, 140);
  cairo_pattern_add_color_stop_rgba(glare, 0.0, 1, 1, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(glare, 1.0, 1, 1, 1, 0.0);
  cairo_arc(cr, kCentre - 40, kCentre - 60, 95, 0, 2 * kPi);
  cairo_set_source(cr, glare);
  cairo_fill(cr);
  cairo_pattern_destroy(glare);
  cairo_restore(cr);
}

}  // namespace

bool OutsideBezel(int x, int y) {
  const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
  return dx * dx + dy * dy > kBezelRadius * kBezelRadius;
}

void DrawManifoldFace(cairo_t* cr) {
  Bezel(cr);
  for (double degrees : {45.0, 135.0, 225.0, 315.0}) Screw(cr, degrees);
  SpeckledFace(cairo_get_target(cr));
  FaceShading(cr);
  CentreBand(cr);
  Lettering(cr);
  Scale(cr, ArcMarks(boostdial::kLeftArc));
  Scale(cr, ArcMarks(boostdial::kRightArc));
  Glass(cr);
}

}  // namespace boostdial_art
