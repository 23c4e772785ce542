// Draws the artwork of the boostdial gauge with Cairo and writes it as
// palettised bitmaps: boostdial_art OUTDIR
#include <cstdio>

#include "artwork.h"
#include "canvas.h"

using namespace boostdial_art;

namespace {

// The RGB24 canvas carries no usable alpha, so the transparent ground comes from geometry, through
// OutsideBezel, and not from coverage. The same mask goes to FittedPalette and Quantize, so ground
// pixels take no share of the palette.
gaugebitmap::IndexedBitmap DrawFace(std::vector<bool>* transparent) {
  imaging::Canvas canvas(kFaceSize, kFaceSize, CAIRO_FORMAT_RGB24);
  DrawManifoldFace(canvas.cr());
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  std::vector<gaugebitmap::Rgb> rgb(pixels.size());
  transparent->assign(rgb.size(), false);
  for (int y = 0; y < kFaceSize; ++y) {
    for (int x = 0; x < kFaceSize; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kFaceSize + x;
      const std::uint32_t px = pixels[i];
      // The narrowing casts keep the low byte of each shift: 0x00123456 gives 0x12, 0x34 and 0x56.
      rgb[i] = {std::uint8_t(px >> 16), std::uint8_t(px >> 8), std::uint8_t(px)};
      (*transparent)[i] = OutsideBezel(x, y);
    }
  }
  return gaugebitmap::Quantize(kFaceSize, kFaceSize, rgb, *transparent, FittedPalette(rgb, *transparent));
}

bool Write(const char* dir, const char* file, const gaugebitmap::IndexedBitmap& image, int width, int height,
           const std::vector<bool>& transparent) {
  // The rules hold only a pointer to the mask, which must stay alive until the check returns.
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
  // A face that fails stops the needle from being written. The fonts are released on either
  // outcome, after both drawings are done.
  const bool ok = Write(argv[1], "manifold_face.bmp", face, kFaceSize, kFaceSize, face_ground) &&
                  Write(argv[1], "needle.bmp", needle, kNeedleWidth, kNeedleHeight, needle_ground);
  dial_art::ReleaseFonts();
  return ok ? 0 : 1;
}
