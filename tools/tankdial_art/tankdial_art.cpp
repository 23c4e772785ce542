// Draws the fuel dial's four bitmaps with Cairo and writes them, palettised
// with one shared colour table: tankdial_art OUTDIR
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tankdial_art.h"
#include "tankdial_layout.h"

using gaugebitmap::IndexedBitmap;

namespace {

// Pixels less than half covered become pure black, the transparent colour.
IndexedBitmap Render(int width, int height, void (*draw)(cairo_t*), const gaugebitmap::Palette& palette,
                     std::vector<bool>* transparent) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  draw(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<gaugebitmap::Rgb> rgb(static_cast<std::size_t>(width) * height);
  transparent->assign(rgb.size(), false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t px;
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      const unsigned a = px >> 24;
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      if (a < 128) {
        (*transparent)[i] = true;
        continue;
      }
      auto straight = [a](unsigned v) { return static_cast<std::uint8_t>((v * 255 + a / 2) / a); };
      rgb[i] = {straight((px >> 16) & 0xff), straight((px >> 8) & 0xff), straight(px & 0xff)};
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return gaugebitmap::Quantize(width, height, rgb, *transparent, palette);
}

// A label is the face's own pixels at its place, so the lettering lines up.
IndexedBitmap Crop(const IndexedBitmap& face, const tankdial::Box& box) {
  IndexedBitmap label;
  label.width = box.width;
  label.height = box.height;
  label.palette = face.palette;
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x)
      label.pixels.push_back(face.pixels[static_cast<std::size_t>(box.y + y) * face.width + box.x + x]);
  return label;
}

struct Output {
  const char* file;
  const IndexedBitmap* image;
  const std::vector<bool>* transparent;  // null: drawn without transparency
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tankdial_art OUTDIR\n");
    return 2;
  }
  const gaugebitmap::Palette palette = tankdial_art::FuelPalette();
  std::vector<bool> face_ground, needle_ground;
  const IndexedBitmap face =
      Render(tankdial::kFaceSize, tankdial::kFaceSize, tankdial_art::DrawFace, palette, &face_ground);
  const IndexedBitmap needle = Render(tankdial::kNeedleSize.width, tankdial::kNeedleSize.height,
                                      tankdial_art::DrawNeedle, palette, &needle_ground);
  const IndexedBitmap main_label = Crop(face, tankdial::kMainLabel);
  const IndexedBitmap aux_label = Crop(face, tankdial::kAuxLabel);

  const Output outputs[] = {
      {"main_label.bmp", &main_label, nullptr},
      {"face.bmp", &face, &face_ground},
      {"aux_label.bmp", &aux_label, nullptr},
      {"needle.bmp", &needle, &needle_ground},
  };
  int status = 0;
  for (const Output& out : outputs) {
    const std::string error = gaugebitmap::Check(
        *out.image, {out.image->width, out.image->height, out.transparent != nullptr, out.transparent});
    const std::string path = std::string(argv[1]) + "/" + out.file;
    if (!error.empty()) {
      std::fprintf(stderr, "tankdial_art: %s: %s\n", out.file, error.c_str());
      status = 1;
    } else if (!gaugebitmap::WriteFile(path, gaugebitmap::EncodeBmp(*out.image))) {
      std::fprintf(stderr, "tankdial_art: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  // Leaves the leak checker nothing of the font caches to report.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
