// Draws the weight tool's pictures into the folder given as the only argument.
#include <cstdio>
#include <string>

#include "artwork.h"
#include "seat_plan.h"

namespace {

using namespace paxtrim::art;

bool Write(const std::string& folder, const std::string& name, const Bytes& bytes) {
  const std::string path = folder + "/" + name;
  if (WriteBytes(path, bytes)) return true;
  std::fprintf(stderr, "paxtrim_art: cannot write %s\n", path.c_str());
  return false;
}

bool WriteAll(const std::string& folder) {
  bool ok = Write(folder, "banner.bmp", EncodeBmp24(DrawBanner()));
  ok = Write(folder, "cabin.bmp", EncodeBmp24(DrawCabin())) && ok;
  for (const SeatPlan& plan : kSeatPlans) {
    const SeatPictures seat = DrawSeat(plan.kind);
    ok = Write(folder, std::string(plan.stem) + "_unchecked.bmp", EncodeBmp24(seat.empty)) && ok;
    ok = Write(folder, std::string(plan.stem) + "_checked.bmp", EncodeBmp24(seat.taken)) && ok;
  }
  ok = Write(folder, "seat_grayed.bmp", EncodeBmpIndexed(Quantise(DrawGrayedSeat(), 16), 4, k96Dpi)) && ok;
  const Icon icon = DrawIcon();
  ok = Write(folder, "paxtrim.ico", EncodeIco8(Quantise(icon.image, 256, icon.opaque), icon.opaque)) && ok;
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
  return ok ? 0 : 1;
}
