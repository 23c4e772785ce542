// Draws the weight tool's pictures into the folder given as the only argument.
#include <cstdio>
#include <string>

#include "artwork.h"
#include "packed_picture.h"
#include "seat_plan.h"

namespace {

using namespace paxtrim::art;
namespace layout = paxtrim::layout;

// Failure is reported here with the full path; callers only gather the result.
bool Write(const std::string& folder, const std::string& name, const Bytes& bytes) {
  const std::string path = folder + "/" + name;
  if (WriteBytes(path, bytes)) return true;
  std::fprintf(stderr, "paxtrim_art: cannot write %s\n", path.c_str());
  return false;
}

Bytes Packed(const RgbImage& image) {
  paxtrim::Picture picture{image.width, image.height, {}};
  // Red and green are widened to 32 bits before shifting, and the top byte stays zero: (200, 100,
  // 50) becomes 0x00C86432.
  for (const Rgb& c : image.pixels) picture.pixels.push_back(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
  return paxtrim::PackPicture(picture);
}

// 100 % as plain bitmaps, name.bmp; the other scales packed, name_125.pack and so on.
bool WritePicture(const std::string& folder, const std::string& stem, const RgbImage& image, int dpi) {
  if (dpi == layout::kLayoutDpi) return Write(folder, stem + ".bmp", EncodeBmp24(image));
  // With kLayoutDpi at 96, 120 dpi gives 12000 / 96 = 125 and so "banner_125.pack". The division
  // drops any fraction.
  return Write(folder, stem + "_" + std::to_string(dpi * 100 / layout::kLayoutDpi) + ".pack", Packed(image));
}

bool WriteAll(const std::string& folder) {
  bool ok = true;
  for (const int dpi : kPictureDpis) {
    // Writing comes before "&& ok" in each of these lines, so a failure is remembered without
    // keeping the later pictures from being drawn.
    ok = WritePicture(folder, "banner", DrawBanner(dpi), dpi) && ok;
    ok = WritePicture(folder, "cabin", DrawCabin(dpi), dpi) && ok;
    for (const SeatPlan& plan : kSeatPlans) {
      const SeatPictures seat = DrawSeat(plan.kind, dpi);
      ok = WritePicture(folder, std::string(plan.stem) + "_unchecked", seat.empty, dpi) && ok;
      ok = WritePicture(folder, std::string(plan.stem) + "_checked", seat.taken, dpi) && ok;
    }
  }
  // Made once, outside the dpi loop; 16 colours are what 4 bits per pixel can index.
  ok = Write(folder, "seat_grayed.bmp", EncodeBmpIndexed(Quantise(DrawGrayedSeat(), 16), 4, k96Dpi)) && ok;
  std::vector<IcoImage> icons;
  for (const int size : kIconSizes) {
    const Icon icon = DrawIcon(size);
    // The same mask guides the colour reduction and goes into the icon entry, so the two agree on
    // which pixels count.
    icons.push_back({Quantise(icon.image, 256, icon.opaque), icon.opaque});
  }
  ok = Write(folder, "paxtrim.ico", EncodeIco8(icons)) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const bool ok = WriteAll(argv[1]);
  // Comes after the last drawing and before the result is looked at, so fonts are released on
  // failure too.
  ReleaseFonts();
  return ok ? 0 : 1;
}
