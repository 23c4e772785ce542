// Draws the artwork of the testdial gauge with Cairo and writes it as
// palettised bitmaps: testdial_art OUTDIR
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "indexed_bitmap.h"

using gaugebitmap::Rgb;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Fills all indices 0 to 255: black, 127 greys, 124 colours from the 5 x 5 x 5 cube without its
// black, and 4 extras. One more colour would need index 256, so adding one means dropping another.
gaugebitmap::Palette MakePalette() {
  gaugebitmap::Palette p{};
  int n = 1;  // entry 0 stays pure black
  for (int i = 1; i <= 127; ++i) {
    // Adding 63 before dividing by 127 rounds to nearest: i = 1 gives 318 / 127 = 2, i = 127 gives
    // 255.
    const auto v = static_cast<std::uint8_t>((i * 255 + 63) / 127);
    p[n++] = {v, v, v};
  }
  const std::uint8_t level[] = {0, 64, 128, 192, 255};
  for (std::uint8_t r : level)
    for (std::uint8_t g : level)
      for (std::uint8_t b : level)
        if (r || g || b) p[n++] = {r, g, b};
  // These are the flat fills used by the drawing functions below. A fill changed there needs its
  // entry changed here, or it has no exact match left.
  const Rgb extra[] = {{220, 30, 30}, {30, 40, 90}, {40, 60, 110}, {70, 70, 75}};
  for (const Rgb& c : extra) p[n++] = c;
  return p;
}

// Owns a Cairo surface and its context. A new image surface starts fully transparent, so whatever
// a piece leaves undrawn reaches Finish with alpha 0.
struct Canvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  int width, height;
  Canvas(int w, int h) : width(w), height(h) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
  }
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// Pixels less than half covered are transparent; the rest keep their colour.
gaugebitmap::IndexedBitmap Finish(Canvas& c, const gaugebitmap::Palette& palette, bool transparent_ground,
                                  std::vector<bool>* mask) {
  // Cairo may hold back drawing, so the flush has to come before the pixels are read directly.
  cairo_surface_flush(c.surface);
  const unsigned char* data = cairo_image_surface_get_data(c.surface);
  const int stride = cairo_image_surface_get_stride(c.surface);
  std::vector<Rgb> rgb(static_cast<std::size_t>(c.width) * c.height);
  mask->assign(rgb.size(), false);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      std::uint32_t px;
      // ARGB32 is a 32-bit value in the machine's own byte order, so copying it whole lets the
      // shifts below work on either order. Rows are stepped by stride, which may be more than 4 *
      // width.
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      const unsigned a = px >> 24;
      const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
      // Alpha 127 is dropped and 128 is kept, which also keeps the division below away from zero.
      // On an opaque ground the mask stays false and the pixel keeps its initial Rgb value.
      if (a < 128) {
        (*mask)[i] = transparent_ground;
        continue;
      }
      // Cairo stores colour multiplied by alpha; this undoes it with rounding. A channel of 15 at
      // alpha 128 becomes (3825 + 64) / 128 = 30.
      auto unmul = [a](unsigned v) { return static_cast<std::uint8_t>((v * 255 + a / 2) / a); };
      rgb[i] = {unmul((px >> 16) & 0xff), unmul((px >> 8) & 0xff), unmul(px & 0xff)};
    }
  }
  return gaugebitmap::Quantize(c.width, c.height, rgb, *mask, palette);
}

// Centres the inked box of the text, not its advance or baseline, on (cx, cy). With width 10,
// x_bearing 1 and cx 20 the origin is 14, so the ink runs from 15 to 25.
void Text(cairo_t* cr, const char* text, double cx, double cy, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text);
}

// Angle in degrees clockwise from straight up, about the pivot (151, 151).
void Tick(cairo_t* cr, double degrees, double r0, double r1) {
  const double a = degrees * kPi / 180.0;
  // Cairo's y grows downwards, so subtracting the cosine makes 0 degrees point up, and adding the
  // sine makes positive angles turn right.
  cairo_move_to(cr, 151.5 + r0 * std::sin(a), 151.5 - r0 * std::cos(a));
  cairo_line_to(cr, 151.5 + r1 * std::sin(a), 151.5 - r1 * std::cos(a));
  cairo_stroke(cr);
}

void DrawFace(cairo_t* cr) {
  cairo_arc(cr, 151, 151, 150, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 70 / 255.0, 70 / 255.0, 75 / 255.0);
  cairo_fill(cr);
  // The smaller disc covers the first one except for a rim 12 pixels wide.
  cairo_arc(cr, 151, 151, 138, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 30 / 255.0, 40 / 255.0, 90 / 255.0);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  // Eleven ticks run from -120 to 120 degrees. Those for i = 0, 5 and 10 reach radius 122 and
  // belong to the labels 0, 50 and 100.
  for (int i = 0; i <= 10; ++i) Tick(cr, -120 + 24 * i, 106, i % 5 ? 114 : 122);
  cairo_set_source_rgb(cr, 220 / 255.0, 30 / 255.0, 30 / 255.0);
  // Red ticks at 150, 180 and 210 degrees, in the gap below the scale.
  for (int i = 0; i <= 2; ++i) Tick(cr, 150 + 30 * i, 106, 122);
  cairo_set_source_rgb(cr, 1, 1, 1);
  Text(cr, "0", 151 - 84, 151 + 70, 16);
  Text(cr, "50", 151, 151 - 84, 16);
  Text(cr, "100", 151 + 84, 151 + 70, 16);
  Text(cr, "TEST", 151, 100, 14);
}

// The needle lies along x, symmetric about y = 4.5, the middle of its 9-pixel bitmap. It is 7
// pixels thick up to x = 20 and then tapers to a point at x = 120.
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

void DrawLabel(cairo_t* cr) {
  cairo_set_source_rgb(cr, 40 / 255.0, 60 / 255.0, 110 / 255.0);
  // Paint covers the whole surface, which fits the label's entry as the one piece without
  // transparency.
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  Text(cr, "T", 20, 10, 14);
}

// The size and the transparency flag serve twice: to make the image and as what Check expects of
// it.
struct Piece {
  const char* file;
  int width, height;
  bool transparent;
  void (*draw)(cairo_t*);
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: testdial_art OUTDIR\n");
    return 2;
  }
  const Piece pieces[] = {
      {"face.bmp", 302, 302, true, DrawFace},
      {"needle.bmp", 120, 9, true, DrawNeedle},
      {"label.bmp", 40, 20, false, DrawLabel},
  };
  const gaugebitmap::Palette palette = MakePalette();
  for (const Piece& piece : pieces) {
    Canvas canvas(piece.width, piece.height);
    cairo_set_antialias(canvas.cr, CAIRO_ANTIALIAS_GRAY);
    piece.draw(canvas.cr);
    std::vector<bool> mask;
    const auto image = Finish(canvas, palette, piece.transparent, &mask);
    // The check comes before the write, so a rejected image never reaches the disk, though earlier
    // pieces may already be there.
    const std::string error =
        gaugebitmap::Check(image, {piece.width, piece.height, piece.transparent, &mask});
    const std::string path = std::string(argv[1]) + "/" + piece.file;
    if (!error.empty()) {
      std::fprintf(stderr, "testdial_art: %s: %s\n", piece.file, error.c_str());
      return 1;
    }
    if (!gaugebitmap::WriteFile(path, gaugebitmap::EncodeBmp(image))) {
      std::fprintf(stderr, "testdial_art: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  // Leaves the leak checker nothing of the font caches to report.
  cairo_debug_reset_static_data();
  // Has to follow the Cairo reset, because Cairo's cached fonts still refer to fontconfig's data
  // until then.
  FcFini();
  return 0;
}
