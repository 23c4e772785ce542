// Draws the weight tool's pictures into the folder given as the only argument.
#include <cstdio>
#include <string>

#include "artwork.h"
#include "png_file.h"
#include "seat_plan.h"

namespace {

using namespace paxtrim::art;

// Names the failing path on stderr and returns false instead of stopping, so the caller can go on
// to the remaining files.
bool Write(const std::string& folder, const std::string& name, const Bytes& bytes) {
  const std::string path = folder + "/" + name;
  if (WriteBytes(path, bytes)) return true;
  std::fprintf(stderr, "paxtrim_art: cannot write %s\n", path.c_str());
  return false;
}

bool WritePicture(const std::string& folder, const std::string& stem, const RgbImage& image, int dpi) {
  return Write(folder, PictureFileName(stem, dpi), EncodePng24(image));
}

bool WriteAll(const std::string& folder) {
  bool ok = true;
  for (const int dpi : kPictureDpis) {
    // The call stands to the left of "&& ok" so that it still runs after an earlier failure; with
    // the operands swapped, one failed write would skip the pictures after it.
    ok = WritePicture(folder, "banner", DrawBanner(dpi), dpi) && ok;
    ok = WritePicture(folder, "cabin", DrawCabin(dpi), dpi) && ok;
    for (const SeatPlan& plan : kSeatPlans) {
      const SeatPictures seat = DrawSeat(plan.kind, dpi);
      ok = WritePicture(folder, std::string(plan.stem) + "_unchecked", seat.empty, dpi) && ok;
      ok = WritePicture(folder, std::string(plan.stem) + "_checked", seat.taken, dpi) && ok;
    }
  }
  // Quantising to 16 colours matches the 4 bits per pixel passed on, since 2^4 is 16.
  ok = Write(folder, "seat_grayed.png", EncodePngIndexed(Quantise(DrawGrayedSeat(), 16), 4)) && ok;
  std::vector<IcoImage> icons;
  for (const int size : kIconSizes) {
    const Icon icon = DrawIcon(size);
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
  ReleaseFonts();
  // Exit code 1 means that at least one file could not be written, 2 that the command line was
  // wrong.
  return ok ? 0 : 1;
}
