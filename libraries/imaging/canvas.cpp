/*
 * Wraps a Cairo image surface and turns what was drawn on it into the project's own image types.
 * Drawing goes through the canvas's context; Pixels then copies the surface out, and the
 * conversions work on that copy. DrawModuleBitmap chains these steps for one bitmap, from the draw
 * function through coverage and mask to palette indices, and DrawModuleBitmaps repeats this for a
 * list and writes the results.
 */
#include "canvas.h"

#include <cstring>

#include "module_bitmap.h"
#include "palette.h"

namespace imaging {

// The context is created from the surface, which works because `surface_` is declared before `cr_`
// in the class.
Canvas::Canvas(int width, int height, cairo_format_t format)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(format, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

// The context holds a reference of its own to the surface, so both have to be released.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<std::uint32_t> Canvas::Pixels() const {
  // Cairo may hold back drawing, so it is flushed before the memory is read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  // Copied row by row because a surface row may be longer than its pixels. Four bytes per pixel
  // are assumed, so the format has to be a 32-bit one.
  for (int y = 0; y < height_; ++y) {
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width_], data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(width_) * 4);
  }
  return pixels;
}

RgbImage ToRgb(const Canvas& canvas) {
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  RgbImage out(canvas.width(), canvas.height());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    out.pixels[i] =
        Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }
  return out;
}

RgbImage Unpremultiplied(const Canvas& canvas) {
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  RgbImage out(canvas.width(), canvas.height());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    const unsigned a = p >> 24;
    // Fully transparent pixels stay black, and the division below never sees a zero.
    if (a == 0) continue;
    // Divides the alpha out again, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128.
    auto un = [a](unsigned v) { return static_cast<std::uint8_t>((v * 255 + a / 2) / a); };
    out.pixels[i] = Rgb{un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF)};
  }
  return out;
}

std::vector<bool> Coverage(const Canvas& canvas) {
  std::vector<bool> out;
  for (const std::uint32_t p : canvas.Pixels()) out.push_back((p >> 24) >= 128);
  return out;
}

// Nothing is clipped, so the rectangle must lie inside the canvas. Full alpha makes the
// premultiplied colour equal to the plain one.
void Paste(Canvas& canvas, const RgbImage& image, int left, int top) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(top + y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      row[left + x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  // Tells Cairo that the memory changed behind its back, so that later drawing builds on the new
  // pixels.
  cairo_surface_mark_dirty(canvas.surface());
}

IndexedImage DrawModuleBitmap(int width, int height, void (*draw)(cairo_t*), const std::vector<Rgb>& palette,
                              bool transparent_ground, std::vector<bool>* mask) {
  Canvas canvas(width, height);
  draw(canvas.cr());
  std::vector<bool> covered = Coverage(canvas);
  mask->assign(covered.size(), false);
  // With an opaque ground the mask stays false throughout, and even uncovered pixels are matched
  // to the palette by their colour.
  for (std::size_t i = 0; i < covered.size(); ++i) (*mask)[i] = !covered[i] && transparent_ground;
  return MapToPalette(Unpremultiplied(canvas), *mask, palette);
}

bool DrawModuleBitmaps(const char* program, const std::string& dir, const std::vector<ModuleArtPiece>& pieces,
                       const std::vector<Rgb>& palette) {
  for (const ModuleArtPiece& piece : pieces) {
    std::vector<bool> mask;
    const IndexedImage image =
        DrawModuleBitmap(piece.width, piece.height, piece.draw, palette, piece.transparent, &mask);
    // A failure ends the loop at once: later pieces are not drawn, and nothing here takes back
    // earlier ones.
    if (!WriteModuleBitmap(program, dir, piece.file, image, {piece.width, piece.height, piece.transparent, &mask}))
      return false;
  }
  return true;
}

}  // namespace imaging
