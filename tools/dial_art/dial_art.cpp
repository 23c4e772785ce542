/*
 * Turns a drawing callback into a palettised bitmap and writes it once it passes its rules. Draw
 * runs the callback on a fresh canvas, and Finish splits the pixels by alpha into ground and
 * colour before quantising them. The mask filled on the way is what a caller can later hand to
 * WriteChecked, so that black is checked against the same pixels.
 */
#include "dial_art.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "canvas.h"
#include "lettering.h"

namespace dial_art {

using imaging::Canvas;

namespace {

gaugebitmap::IndexedBitmap Finish(const Canvas& canvas, const gaugebitmap::Palette& palette,
                                  bool transparent_ground, std::vector<bool>* mask) {
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  std::vector<gaugebitmap::Rgb> rgb(pixels.size());
  mask->assign(rgb.size(), false);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t px = pixels[i];
    const unsigned a = px >> 24;
    // The bitmap has no partial transparency, so half coverage decides. Without a transparent
    // ground, these pixels stay black in `rgb` but unmasked, and Quantize gives them the nearest
    // colour that is not pure black.
    if (a < 128) {
      (*mask)[i] = transparent_ground;
      continue;
    }
    // Undoes premultiplication with rounding: alpha 128 and value 64 give (16320 + 64) / 128 =
    // 128. The threshold above rules out division by zero, and a premultiplied value never exceeds
    // its alpha, so the result stays within 255.
    auto unmul = [a](unsigned v) { return static_cast<std::uint8_t>((v * 255 + a / 2) / a); };
    rgb[i] = {unmul((px >> 16) & 0xff), unmul((px >> 8) & 0xff), unmul(px & 0xff)};
  }
  return gaugebitmap::Quantize(canvas.width(), canvas.height(), rgb, *mask, palette);
}

}  // namespace

gaugebitmap::IndexedBitmap Draw(int width, int height, void (*draw)(cairo_t*), const gaugebitmap::Palette& palette,
                                bool transparent_ground, std::vector<bool>* mask) {
  Canvas canvas(width, height);
  draw(canvas.cr());
  return Finish(canvas, palette, transparent_ground, mask);
}

void UseBoldFont(cairo_t* cr, double size, const char* family) {
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

void MoveToCentre(cairo_t* cr, const char* text, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // The bearings lead from the text origin to the edge of the ink. With cx 50, width 20 and
  // x_bearing 2 the origin is 38, so the ink runs from 40 to 60.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
}

bool WriteChecked(const char* program, const std::string& dir, const char* file,
                  const gaugebitmap::IndexedBitmap& image, const gaugebitmap::Rules& rules) {
  // Checking comes before the file is opened, so a rejected image leaves an existing file
  // untouched.
  const std::string error = gaugebitmap::Check(image, rules);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", program, file, error.c_str());
    return false;
  }
  const std::string path = dir + "/" + file;
  if (!gaugebitmap::WriteFile(path, gaugebitmap::EncodeBmp(image))) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
    return false;
  }
  return true;
}

void ReleaseFonts() {
  imaging::ReleaseFonts();
  // Fontconfig's global data goes last, after the font release above. Call this function only when
  // drawing is over.
  FcFini();
}

}  // namespace dial_art
