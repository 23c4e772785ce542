// Draws the artwork of the boostdial gauge with Cairo and writes it as
// palettised bitmaps: boostdial_art OUTDIR
#include <cstdio>

#include "boostdial_art.h"
#include "palette.h"

using namespace boostdial_art;

namespace {

// 255 colours that serve the face best, after entry 0's pure black.
std::vector<imaging::Rgb> FittedPalette(const imaging::RgbImage& face, const std::vector<bool>& transparent) {
  std::vector<bool> counts(transparent.size());
  // The mask is inverted so that the corners, which the bezel's metal also covers, have no say in
  // choosing the colours.
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = !transparent[i];
  std::vector<imaging::Rgb> palette = {imaging::Rgb{0, 0, 0}};
  for (const imaging::Rgb& c : imaging::MedianCut(face, imaging::kModuleColours - 1, counts)) palette.push_back(c);
  // If the cut yields fewer than 255 colours, the last one is repeated, so the table always has
  // kModuleColours entries.
  palette.resize(imaging::kModuleColours, palette.back());
  return palette;
}

imaging::IndexedImage DrawFace(std::vector<bool>* transparent) {
  imaging::Canvas canvas(kFaceSize, kFaceSize, CAIRO_FORMAT_RGB24);
  DrawManifoldFace(canvas.cr());
  const imaging::RgbImage face = imaging::ToRgb(canvas);
  transparent->assign(face.pixels.size(), false);
  // The mask comes from geometry, not from the painted colour, and runs row by row. Pixel (0, 0)
  // has its centre 150.5 from the middle both ways: 45300.5 exceeds 151 squared, 22801, so it is
  // transparent.
  for (int y = 0; y < kFaceSize; ++y)
    for (int x = 0; x < kFaceSize; ++x)
      (*transparent)[static_cast<std::size_t>(y) * kFaceSize + x] = OutsideBezel(x, y);
  return imaging::MapToPalette(face, *transparent, FittedPalette(face, *transparent));
}

bool Write(const char* dir, const char* file, const imaging::IndexedImage& image, int width, int height,
           const std::vector<bool>& transparent) {
  return imaging::WriteModuleBitmap("boostdial_art", dir, file, image, {width, height, true, &transparent});
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when a bitmap could not be written and 0 otherwise. A
// failed face.bmp means needle.bmp is not attempted.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: boostdial_art OUTDIR\n");
    return 2;
  }
  std::vector<bool> face_ground, needle_ground;
  const auto face = DrawFace(&face_ground);
  const auto needle = DrawNeedle(&needle_ground);
  const bool ok = Write(argv[1], "face.bmp", face, kFaceSize, kFaceSize, face_ground) &&
                  Write(argv[1], "needle.bmp", needle, kNeedleWidth, kNeedleHeight, needle_ground);
  // Runs after the face's lettering is drawn, and after a failed write too, since the result is
  // held in ok.
  imaging::ReleaseFonts();
  return ok ? 0 : 1;
}
