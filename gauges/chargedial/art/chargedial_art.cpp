// Draws the chargedial meter face and needle with Cairo and writes them as
// palettised bitmaps: chargedial_art OUTDIR
#include <cmath>
#include <cstdio>
#include <vector>

#include "chargedial_art.h"
#include "lettering.h"
#include "module_bitmap.h"

using imaging::Rgb;
using namespace chargedial_art;

namespace {

// Steps from a to b, both ends included.
void Ramp(std::vector<Rgb>& out, Rgb a, Rgb b, int steps) {
  // The first step gives a and the last gives b exactly. Blue from 3 to 12 in 4 steps comes out as
  // 3, 6, 9, 12. The divisor is steps - 1, so steps must be at least 2.
  for (int i = 0; i < steps; ++i) {
    auto mix = [&](int p, int q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * i / (steps - 1.0))); };
    out.push_back({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
  }
}

// Entry 0 is pure black; the rest are the tones the artwork blends between.
std::vector<imaging::Rgb> MakePalette() {
  std::vector<Rgb> tones;
  Ramp(tones, {0, 1, 3}, kFaceColour, 4);         // the face's shaded rim
  Ramp(tones, kFaceColour, kCream, 56);           // figures on the face
  Ramp(tones, kFaceColour, {70, 82, 94}, 40);     // the plate and its edge
  Ramp(tones, {24, 32, 40}, {60, 72, 84}, 30);    // the plate's texture
  Ramp(tones, {8, 8, 9}, {236, 236, 240}, 72);    // bezel and screws
  Ramp(tones, kFaceColour, {110, 110, 116}, 24);  // the bezel's inner lip
  Ramp(tones, kCream, kWhite, 8);
  std::vector<imaging::Rgb> p(imaging::kModuleColours);
  int n = 1;
  for (const Rgb& c : tones) {
    bool seen = c.IsPureBlack();
    for (int i = 1; i < n && !seen; ++i) seen = p[i] == c;
    if (!seen && n < 256) p[n++] = c;
  }
  for (int v = 1; n < 256; v += 3) p[n++] = {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v + 1)};
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chargedial_art OUTDIR\n");
    return 2;
  }
  // The result is kept until the fonts are released, so they are released after a failed run too.
  // The exit code is 1 for that and 2 for wrong usage.
  const bool ok = imaging::DrawModuleBitmaps("chargedial_art", argv[1],
                                             {
                                                 {"face.bmp", 302, 302, true, DrawFace},
                                                 {"needle.bmp", kNeedleWidth, kNeedleHeight, true, DrawNeedle},
                                             },
                                             MakePalette());
  imaging::ReleaseFonts();
  return ok ? 0 : 1;
}
