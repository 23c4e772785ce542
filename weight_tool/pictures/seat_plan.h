// Which seat picture each toggle shows, and where its box lies on the cabin picture.
#pragma once

#include "artwork.h"
#include "seat_layout.h"

namespace paxtrim::art {

struct SeatPlan {
  const char* stem;  // file name before _unchecked.bmp / _checked.bmp
  SeatKind kind;
  int toggles[5];    // indices into kSeatTogglePositions
  int toggle_count;
};

inline constexpr SeatPlan kSeatPlans[] = {
    {"seat_p1", SeatKind::kPilot, {0}, 1},
    {"seat_p2", SeatKind::kCopilot, {1}, 1},
    {"seat_bottom", SeatKind::kBottomPassenger, {2, 4, 6, 8, 10}, 5},
    {"seat_top", SeatKind::kTopPassenger, {3, 5, 7, 9, 11}, 5},
};

}  // namespace paxtrim::art
