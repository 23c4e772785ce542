/*
 * Loads fonts, draws gradients, rounded shapes and shadows with Cairo, and moves pixels between a
 * Canvas and plain images. Fonts are opened on first use and shared by all callers until
 * ReleaseFonts. SoftShadow renders to a second canvas, which Blur softens in place before it is
 * painted on the target. ToRgb and Coverage split a finished canvas into colours and an opacity
 * mask, while Paste writes an image back into one. Pixels are 32-bit words with alpha in the top
 * byte, then red, green and blue.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace paxtrim::art {
namespace {

// Indexed by the numeric value of Face, so the order here must match that enum.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
};

FT_Library g_library = nullptr;
cairo_font_face_t* g_faces[3] = {nullptr, nullptr, nullptr};
// Only its address matters: Cairo uses it to tell this piece of user data from others.
const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* LoadFace(Face which) {
  const int i = static_cast<int>(which);
  // Each file is opened once; later calls return the stored face, whose reference stays with the
  // table.
  if (g_faces[i]) return g_faces[i];
  if (!g_library && FT_Init_FreeType(&g_library) != 0) {
    std::fprintf(stderr, "paxtrim_art: FreeType does not start\n");
    std::exit(1);
  }
  FT_Face face = nullptr;
  if (FT_New_Face(g_library, kFontFiles[i], 0, &face) != 0) {
    std::fprintf(stderr, "paxtrim_art: cannot load %s (package fonts-dejavu-core)\n", kFontFiles[i]);
    std::exit(1);
  }
  g_faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Ties the FreeType face to the Cairo face's lifetime. A context may still hold the Cairo face
  // after the table lets go, and closing the font earlier would pull it from under that context.
  cairo_font_face_set_user_data(g_faces[i], &kFaceKey, face, DoneFace);
  return g_faces[i];
}

}  // namespace

RgbImage ToRgb(const Canvas& canvas) {
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  RgbImage out(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * canvas.width() + x];
      // The casts keep the low byte of each shift, and alpha is dropped without blending:
      // 0x80402010 becomes (0x40, 0x20, 0x10).
      out.at(x, y) = Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                         static_cast<std::uint8_t>(p)};
    }
  }
  return out;
}

std::vector<bool> Coverage(const Canvas& canvas) {
  std::vector<bool> out;
  // Half opacity decides: 128 counts as covered and 127 does not, which turns antialiased edges
  // into a hard mask.
  for (const std::uint32_t p : canvas.Pixels()) out.push_back((p >> 24) >= 128);
  return out;
}

// Replaces the pixels under the image instead of blending with them. Nothing is clipped, so the
// image must fit on the canvas at (left, top).
void Paste(Canvas& canvas, const RgbImage& image, int left, int top) {
  // Cairo must finish pending drawing before the memory is touched directly, and be told
  // afterwards that it changed.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < image.height; ++y) {
    // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(top + y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      row[left + x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void UseFont(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, LoadFace(face));
  cairo_set_font_size(cr, size);
  cairo_canvas::UnhintedGlyphs(cr);
}

void ReleaseFonts() {
  for (cairo_font_face_t*& face : g_faces) {
    if (face) cairo_font_face_destroy(face);
    face = nullptr;
  }
  // Cairo's caches may hold further references to the faces. They go before the library is shut
  // down, so that each face is closed while FreeType still runs; all contexts must be gone by
  // then.
  cairo_debug_reset_static_data();
  if (g_library) FT_Done_FreeType(g_library);
  g_library = nullptr;
}

void SetRgb(cairo_t* cr, int r, int g, int b, double alpha) {
  cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void AddStop(cairo_pattern_t* p, double offset, int r, int g, int b, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, r / 255.0, g / 255.0, b / 255.0, alpha);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const Stop& s : stops) AddStop(p, s.offset, s.r, s.g, s.b, s.alpha);
  cairo_set_source(cr, p);
  // The path survives the fill, so the caller can stroke or clip with the same outline. The
  // gradient also remains the source until another is set.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double dx, double dy, double alpha, int radius,
                const std::function<void(cairo_t*)>& shape) {
  cairo_surface_t* target = cairo_get_target(cr);
  Canvas shadow(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  // The offset is applied before the shape is drawn, so the finished shadow can be painted at the
  // origin.
  cairo_translate(shadow.cr(), dx, dy);
  SetRgb(shadow.cr(), 0, 0, 0);
  shape(shadow.cr());
  Blur(shadow.surface(), radius);
  // The context keeps a reference to the shadow surface and still has it as source on return, so a
  // colour must be set before the next fill.
  cairo_set_source_surface(cr, shadow.surface(), 0, 0);
  cairo_paint_with_alpha(cr, alpha);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // A radius above half the shorter side would make the corner arcs overlap; 40 by 10 with radius
  // 8 gets 5.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  // Without a new sub-path, a line would run from the current point to the first corner. The
  // straight sides need no calls of their own, since each arc is joined to the end of the one
  // before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Blur(cairo_surface_t* surface, int radius) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  // Converted from bytes to pixels, because it serves as a step on a 32-bit pointer. It can exceed
  // the width, so rows are found by stride.
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<std::uint32_t> line;
  auto pass = [&](int count, int step, std::uint32_t* start) {
    line.assign(start, start + 0);
    // The line is copied first because results overwrite the source; otherwise later pixels would
    // average values already blurred.
    for (int i = 0; i < count; ++i) line.push_back(start[static_cast<std::ptrdiff_t>(i) * step]);
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int k = -radius; k <= radius; ++k) {
        const int j = i + k;
        if (j < 0 || j >= count) continue;
        for (int ch = 0; ch < 4; ++ch) sum[ch] += (line[j] >> (ch * 8)) & 0xFF;
      }
      std::uint32_t v = 0;
      // Each channel is rounded to nearest over the whole window. Neighbours beyond the edge were
      // skipped but still count in the divisor: with radius 1, an end pixel in a line of 90s
      // becomes (180 + 1) / 3 = 60.
      for (int ch = 0; ch < 4; ++ch) v |= ((sum[ch] + window / 2) / window) << (ch * 8);
      start[static_cast<std::ptrdiff_t>(i) * step] = v;
    }
  };
  // Rows then columns give a square blur at a cost that grows with the radius, not its square;
  // three rounds bring the box shape close to a Gaussian.
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) pass(w, 1, px + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) pass(h, stride, px + x);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace paxtrim::art
