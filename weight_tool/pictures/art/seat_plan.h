// Each seat picture set with the toggles that show it, gathered from the window's layout table.
#pragma once

#include "artwork.h"
#include "form_layout.h"
#include "station_table.h"

namespace paxtrim::art {

struct SeatPlan {
  const char* stem;  // file name before _unchecked.png / _checked.png
  SeatKind kind;
  int toggles[kSeatCount];  // seat numbers, p1 being 0
  int toggle_count;
};

constexpr SeatPlan PlanOf(SeatKind kind) {
  SeatPlan plan = {layout::kSeatPictures[static_cast<int>(kind)].stem, kind, {}, 0};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (layout::SeatToggle(seat).seat == kind) plan.toggles[plan.toggle_count++] = seat;
  }
  return plan;
}

// clang-format off
inline constexpr SeatPlan kSeatPlans[] = {
    PlanOf(SeatKind::kPilot),
    PlanOf(SeatKind::kCopilot),
    PlanOf(SeatKind::kBottomPassenger),
    PlanOf(SeatKind::kTopPassenger),
};
// clang-format on

}  // namespace paxtrim::art
