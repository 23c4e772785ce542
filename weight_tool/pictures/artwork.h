// The weight tool's pictures, each drawn from scratch.
#pragma once

#include <vector>

#include "bmp_file.h"
#include "canvas.h"
#include "colour.h"
#include "drawing.h"
#include "lettering.h"
#include "palette.h"

namespace paxtrim::art {

using namespace imaging;

// PlanOf uses the enumerator's value as an index into layout::kSeatPictures, so the order here has
// to match that table.
enum class SeatKind { kPilot, kCopilot, kBottomPassenger, kTopPassenger };

struct SeatPictures {
  RgbImage empty;
  RgbImage taken;
};

struct Icon {
  RgbImage image;
  // One flag per pixel, passed on both when reducing the colours and when writing the icon.
  std::vector<bool> opaque;
};

RgbImage DrawBanner();
SeatPictures DrawSeat(SeatKind kind);
RgbImage DrawCabin();
RgbImage DrawGrayedSeat();
Icon DrawIcon();

}  // namespace paxtrim::art
