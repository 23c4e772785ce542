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
using namespace tankdial_art;

namespace {

// Every bitmap of the module shares this colour table: entry 0 pure black,
// then neutral greys and the ramp from the dial's ground to the red mark.
std::vector<imaging::Rgb> FuelPalette() {
  std::vector<imaging::Rgb> p(imaging::kModuleColours);
  int n = 1;
  // Dense in the darks, where the ground and the bezel shade slowly.
  for (int v = 1; v <= 64; ++v) p[n++] = {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
  for (int v = 66; v <= 254; v += 2) p[n++] = {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
  p[n++] = {255, 255, 255};
  // The red mark's edges blend into the ground.
  const int steps = 256 - n;
  for (int i = 1; i <= steps; ++i) {
    auto mix = [&](double ground, double red) {
      return std::uint8_t(255 * (ground + (red - ground) * i / steps) + 0.5);
    };
    p[n++] = {mix(kGround.r, kRed.r), mix(kGround.g, kRed.g), mix(kGround.b, kRed.b)};
  }
  return p;
}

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
  const std::vector<imaging::Rgb> palette = FuelPalette();
  std::vector<bool> face_ground, needle_ground;
  // Pixels less than half covered become pure black, the transparent colour.
  const IndexedImage face = imaging::DrawModuleBitmap(tankdial::kFaceSize, tankdial::kFaceSize, tankdial_art::DrawFace,
                                                      palette, true, &face_ground);
  const IndexedImage needle = imaging::DrawModuleBitmap(tankdial::kNeedleSize.width, tankdial::kNeedleSize.height,
                                                        tankdial_art::DrawNeedle, palette, true, &needle_ground);
  const IndexedImage main_label = Label(face, tankdial::kMainLabel);
  const IndexedImage aux_label = Label(face, tankdial::kAuxLabel);

  // clang-format off
  const Output outputs[] = {
      {"main_label.bmp", &main_label, nullptr},
      {"face.bmp", &face, &face_ground},
      {"aux_label.bmp", &aux_label, nullptr},
      {"needle.bmp", &needle, &needle_ground},
  };
  // clang-format on
  int status = 0;
  for (const Output& out : outputs) {
    if (!imaging::WriteModuleBitmap("tankdial_art", argv[1], out.file, *out.image,
                                    {out.image->width, out.image->height, out.transparent != nullptr, out.transparent}))
      status = 1;
  }
  imaging::ReleaseFonts();
  return status;
}
