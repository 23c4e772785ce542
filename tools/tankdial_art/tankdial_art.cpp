// Draws the fuel dial's four bitmaps with Cairo and writes them, palettised
// with one shared colour table: tankdial_art OUTDIR
#include <cstdio>
#include <vector>

#include "dial_art.h"
#include "tankdial_art.h"
#include "tankdial_layout.h"

using gaugebitmap::IndexedBitmap;

namespace {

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
  // Pixels less than half covered become pure black, the transparent colour.
  const IndexedBitmap face =
      dial_art::Draw(tankdial::kFaceSize, tankdial::kFaceSize, tankdial_art::DrawFace, palette, true, &face_ground);
  const IndexedBitmap needle = dial_art::Draw(tankdial::kNeedleSize.width, tankdial::kNeedleSize.height,
                                              tankdial_art::DrawNeedle, palette, true, &needle_ground);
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
    if (!dial_art::WriteChecked("tankdial_art", argv[1], out.file, *out.image,
                                {out.image->width, out.image->height, out.transparent != nullptr, out.transparent}))
      status = 1;
  }
  dial_art::ReleaseFonts();
  return status;
}
