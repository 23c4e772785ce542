// The weight tool's pictures, each drawn from scratch.
#pragma once

#include <vector>

#include "picture_files.h"

namespace paxtrim::art {

enum class SeatKind { kPilot, kCopilot, kBottomPassenger, kTopPassenger };

struct SeatPictures {
  RgbImage empty;
  RgbImage taken;
};

struct Icon {
  RgbImage image;
  std::vector<bool> opaque;
};

RgbImage DrawBanner();
SeatPictures DrawSeat(SeatKind kind);
RgbImage DrawCabin();
RgbImage DrawGrayedSeat();
Icon DrawIcon();

}  // namespace paxtrim::art
