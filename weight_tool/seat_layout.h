// Where the seat toggles lie on the cabin picture; the artwork is drawn from this table too.
#pragma once

namespace paxtrim::layout {

struct Point {
  int x;
  int y;
};

// Toggle p1..p12, left and top within centerpanel. The cabin picture sits at (1, 1) there.
inline constexpr Point kSeatTogglePositions[12] = {
    {85, 104}, {85, 75},  {124, 106}, {124, 72}, {164, 107}, {164, 71},
    {194, 106}, {194, 72}, {226, 105}, {227, 73}, {258, 105}, {258, 74},
};
inline constexpr int kSeatToggleWidth = 30;
inline constexpr int kSeatToggleHeight = 23;
inline constexpr Point kCabinPictureOrigin = {1, 1};
inline constexpr int kCabinPictureWidth = 498;
inline constexpr int kCabinPictureHeight = 203;
inline constexpr int kBannerWidth = 500;
inline constexpr int kBannerHeight = 71;

}  // namespace paxtrim::layout
