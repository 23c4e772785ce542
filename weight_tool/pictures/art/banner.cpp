/*
 * Paints the banner on white: a small aircraft and the title above, a red band with the strapline
 * below. Positions are in 96-dpi layout pixels, which PictureCanvas scales to the requested dpi.
 * The band comes last and so covers whatever reaches below kBandTop.
 */
#include "airframe.h"
#include "artwork.h"
#include "form_layout.h"

namespace paxtrim::art {
namespace {

constexpr int kW = layout::kBannerSize.width;
constexpr int kH = layout::kBannerSize.height;
constexpr double kBandTop = 50;
constexpr const char* kTitle = "Weight Tool";
constexpr const char* kStrapline = "ORVEX  \u00b7  HALVARD H-4  \u00b7  PAYLOAD AND BALANCE";

void TitlePath(cairo_t* cr, double x, double baseline) {
  UseFont(cr, Face::kSansBold, 42);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, kTitle);
}

void DrawTitle(cairo_t* cr) {
  const double x = 16;
  const double baseline = 42;
  SoftShadow(cr, 2.5, 2.5, 0.45, 2, [&](cairo_t* s) {
    TitlePath(s, x, baseline);
    cairo_fill(s);
  });

  TitlePath(cr, x, baseline);
  // The stops at 0.5 and 0.52 put a sharp break across the letters, near y = 25, for a metallic
  // look. The stroke below outlines the same letters and relies on the path outlasting this fill.
  FillLinear(cr, 0, 8, 0, baseline,
             {{0, 226, 228, 232}, {0.5, 176, 180, 188}, {0.52, 150, 154, 162}, {1, 124, 128, 136}});
  SetRgb(cr, 70, 72, 78);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A small plan view of the aircraft at the right, in the title's greys.
void DrawEmblem(cairo_t* cr) {
  const double reach = 190;
  // Shrinks the wing span of 380 to 46 pixels. Centred on y = 24, the emblem runs from 1 to 47 and
  // stays above the band at 50.
  const double scale = 46 / (2 * reach);
  const double left = 372;
  const double top = 24 - airframe::kAxisY * scale;
  SoftShadow(cr, 2, 2, 0.3, 2, [&](cairo_t* s) {
    cairo_translate(s, left, top);
    cairo_scale(s, scale, scale);
    airframe::ForEachPart(s, cairo_fill, reach);
  });

  cairo_save(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, scale, scale);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 203);
  AddStop(p, 0, 186, 190, 198);
  AddStop(p, 1, 120, 124, 132);
  cairo_set_source(cr, p);
  // Undoes the scale, so the outline comes out one layout pixel wide.
  cairo_set_line_width(cr, 1 / scale);
  airframe::ForEachPart(
      cr,
      [](cairo_t* c) {
        cairo_fill_preserve(c);
        // The stroke colour must not replace the gradient, which the next part is filled with. The
        // path is not part of the saved state, so the stroke still finds it and then clears it.
        cairo_save(c);
        SetRgb(c, 96, 100, 108);
        cairo_stroke(c);
        cairo_restore(c);
      },
      reach);
  cairo_pattern_destroy(p);
  SetRgb(cr, 196, 28, 32);
  airframe::FinPath(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawBand(cairo_t* cr) {
  const double h = kH - kBandTop;
  cairo_rectangle(cr, 0, kBandTop, kW, h);
  FillLinear(cr, 0, kBandTop, 0, kH, {{0, 232, 64, 60}, {0.12, 206, 30, 34}, {0.6, 178, 18, 24}, {1, 122, 8, 14}});
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, kBandTop, kW, 1);
  SetRgb(cr, 120, 10, 14);
  cairo_fill(cr);

  UseFont(cr, Face::kSansBold, 11);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, kStrapline, &ext);
  // Centres the strapline by its advance width. It is drawn twice, the dark copy one pixel right
  // and down, as a shadow for the white one.
  const double x = (kW - ext.x_advance) / 2;
  const double baseline = kBandTop + h / 2 + 4;
  cairo_move_to(cr, x + 1, baseline + 1);
  SetRgb(cr, 90, 0, 4, 0.8);
  cairo_show_text(cr, kStrapline);
  cairo_move_to(cr, x, baseline);
  SetRgb(cr, 255, 255, 255);
  cairo_show_text(cr, kStrapline);
}

}  // namespace

RgbImage DrawBanner(int dpi) {
  PictureCanvas canvas(kW, kH, dpi, Rgb{255, 255, 255});
  cairo_t* cr = canvas.cr();
  DrawEmblem(cr);
  DrawTitle(cr);
  DrawBand(cr);
  return ToRgb(canvas);
}

}  // namespace paxtrim::art
