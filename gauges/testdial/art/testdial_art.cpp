// Draws the artwork of the testdial gauge with Cairo and writes it as
// palettised bitmaps: testdial_art OUTDIR
#include <cstdio>

#include "lettering.h"
#include "module_bitmap.h"
#include "testdial_art.h"

using imaging::Rgb;

namespace {

// Builds 127 greys, 124 cube colours and 4 extras behind the black entry 0. That fills entries 1
// to 255, so kModuleColours must be at least 256; n is not checked against it.
std::vector<imaging::Rgb> MakePalette() {
  std::vector<imaging::Rgb> p(imaging::kModuleColours);
  int n = 1;  // entry 0 stays pure black
  for (int i = 1; i <= 127; ++i) {
    // Rounds to the nearest level: step 1 gives 318 / 127 = 2 and step 127 gives 255, so no grey
    // repeats the black of entry 0.
    const auto v = static_cast<std::uint8_t>((i * 255 + 63) / 127);
    p[n++] = {v, v, v};
  }
  const std::uint8_t level[] = {0, 64, 128, 192, 255};
  for (std::uint8_t r : level)
    for (std::uint8_t g : level)
      for (std::uint8_t b : level)
        if (r || g || b) p[n++] = {r, g, b};
  // The fills DrawFace and DrawLabel use, entered exactly; the render test compares the label's
  // 40, 60, 110 without tolerance.
  const Rgb extra[] = {{220, 30, 30}, {30, 40, 90}, {40, 60, 110}, {70, 70, 75}};
  for (const Rgb& c : extra) p[n++] = c;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: testdial_art OUTDIR\n");
    return 2;
  }
  const bool ok = imaging::DrawModuleBitmaps("testdial_art", argv[1],
                                             {
                                                 {"face.bmp", 302, 302, true, testdial_art::DrawFace},
                                                 {"needle.bmp", 120, 9, true, testdial_art::DrawNeedle},
                                                 {"label.bmp", 40, 20, false, testdial_art::DrawLabel},
                                             },
                                             MakePalette());
  imaging::ReleaseFonts();
  return ok ? 0 : 1;
}
