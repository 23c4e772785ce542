// Draws the artwork of the boostdial gauge with Cairo and writes it as
// palettised bitmaps: boostdial_art OUTDIR
#include <cstdio>
#include <cstring>

#include "artwork.h"
#include "cairo_canvas.h"

using namespace boostdial_art;

namespace {

gaugebitmap::IndexedBitmap DrawFace(std::vector<bool>* transparent) {
  cairo_canvas::Canvas canvas(kFaceSize, kFaceSize, CAIRO_FORMAT_RGB24);
  DrawManifoldFace(canvas.cr());
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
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
  return gaugebitmap::Quantize(kFaceSize, kFaceSize, rgb, *transparent, FittedPalette(rgb, *transparent));
}

bool Write(const char* dir, const char* file, const gaugebitmap::IndexedBitmap& image, int width, int height,
           const std::vector<bool>& transparent) {
  return dial_art::WriteChecked("boostdial_art", dir, file, image, {width, height, true, &transparent});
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
  dial_art::ReleaseFonts();
  return ok ? 0 : 1;
}
