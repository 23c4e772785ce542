// Draws the artwork of the boostdial gauge with Cairo and writes it as
// palettised bitmaps: boostdial_art OUTDIR
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "artwork.h"

using namespace boostdial_art;

namespace {

gaugebitmap::IndexedBitmap DrawFace(std::vector<bool>* transparent) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kFaceSize, kFaceSize);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  DrawManifoldFace(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<gaugebitmap::Rgb> rgb(static_cast<std::size_t>(kFaceSize) * kFaceSize);
  transparent->assign(rgb.size(), false);
  for (int y = 0; y < kFaceSize; ++y) {
    for (int x = 0; x < kFaceSize; ++x) {
      std::uint32_t px;
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      const std::size_t i = static_cast<std::size_t>(y) * kFaceSize + x;
      rgb[i] = {std::uint8_t(px >> 16), std::uint8_t(px >> 8), std::uint8_t(px)};
      (*transparent)[i] = OutsideBezel(x, y);
    }
  }
  cairo_surface_destroy(surface);
  return gaugebitmap::Quantize(kFaceSize, kFaceSize, rgb, *transparent, FittedPalette(rgb, *transparent));
}

bool Write(const std::string& dir, const char* file, const gaugebitmap::IndexedBitmap& image, int width,
           int height, const std::vector<bool>& transparent) {
  const std::string error = gaugebitmap::Check(image, {width, height, true, &transparent});
  if (!error.empty()) {
    std::fprintf(stderr, "boostdial_art: %s: %s\n", file, error.c_str());
    return false;
  }
  const std::string path = dir + "/" + file;
  if (!gaugebitmap::WriteFile(path, gaugebitmap::EncodeBmp(image))) {
    std::fprintf(stderr, "boostdial_art: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: boostdial_art OUTDIR\n");
    return 2;
  }
  std::vector<bool> face_ground, needle_ground;
  const auto face = DrawFace(&face_ground);
  const auto needle = DrawNeedle(&needle_ground);
  const bool ok = Write(argv[1], "manifold_face.bmp", face, kFaceSize, kFaceSize, face_ground) &&
                  Write(argv[1], "needle.bmp", needle, kNeedleWidth, kNeedleHeight, needle_ground);
  // Leaves the leak checker nothing of the font caches to report.
  cairo_debug_reset_static_data();
  FcFini();
  return ok ? 0 : 1;
}
