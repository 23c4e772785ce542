// Draws the fuel dial's four bitmaps with Cairo and writes them, palettised
// with one shared colour table: tankdial_art OUTDIR
#include <cstdio>
#include <vector>

#include "canvas.h"
#include "lettering.h"
#include "module_bitmap.h"
#include "tankdial_art.h"
#include "tankdial_scale.h"

using imaging::IndexedImage;

namespace {

// A label is the face's own pixels at its place, so the lettering lines up.
IndexedImage Label(const IndexedImage& face, const tankdial::Box& box) {
  return face.Crop(box.x, box.y, box.width, box.height);
}

struct Output {
  const char* file;
  const IndexedImage* image;
  const std::vector<bool>* transparent;  // null: drawn without transparency
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tankdial_art OUTDIR\n");
    return 2;
  }
  const std::vector<imaging::Rgb> palette = tankdial_art::FuelPalette();
  std::vector<bool> face_ground, needle_ground;
  // Pixels less than half covered become pure black, the transparent colour.
  const IndexedImage face =
      imaging::DrawModuleBitmap(tankdial::kFaceSize, tankdial::kFaceSize, tankdial_art::DrawFace, palette, true, &face_ground);
  const IndexedImage needle = imaging::DrawModuleBitmap(tankdial::kNeedleSize.width, tankdial::kNeedleSize.height,
                                              tankdial_art::DrawNeedle, palette, true, &needle_ground);
  const IndexedImage main_label = Label(face, tankdial::kMainLabel);
  const IndexedImage aux_label = Label(face, tankdial::kAuxLabel);

  const Output outputs[] = {
      {"main_label.bmp", &main_label, nullptr},
      {"face.bmp", &face, &face_ground},
      {"aux_label.bmp", &aux_label, nullptr},
      {"needle.bmp", &needle, &needle_ground},
  };
  int status = 0;
  for (const Output& out : outputs) {
    if (!imaging::WriteModuleBitmap("tankdial_art", argv[1], out.file, *out.image,
                                {out.image->width, out.image->height, out.transparent != nullptr, out.transparent}))
      status = 1;
  }
  imaging::ReleaseFonts();
  return status;
}
