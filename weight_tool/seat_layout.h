// Where the seat toggles lie on the cabin picture; the artwork is drawn from this table too.
#pragma once

#include "picture_dpis.h"  // kPictureDpis, the dpis the window's pictures are drawn for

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
// The centre panel's top in the window's client area.
inline constexpr int kCenterPanelTop = 73;

// The layout is for 96 dpi; at another, every length and client position is scaled and
// rounded half away from zero, as Windows' MulDiv rounds.
inline constexpr int kLayoutDpi = 96;
constexpr int ScaledLength(int length, int dpi) { return (length * dpi + kLayoutDpi / 2) / kLayoutDpi; }

struct Box {
  int x;
  int y;
  int width;
  int height;
};

// A toggle's box on the cabin picture drawn for dpi: the toggle's and the picture's places in
// the client area scaled each on its own, so that the box lies exactly under the toggle.
constexpr Box SeatBoxOnCabin(int toggle, int dpi) {
  const Point at = kSeatTogglePositions[toggle];
  return {ScaledLength(at.x, dpi) - ScaledLength(kCabinPictureOrigin.x, dpi),
          ScaledLength(kCenterPanelTop + at.y, dpi) - ScaledLength(kCenterPanelTop + kCabinPictureOrigin.y, dpi),
          ScaledLength(kSeatToggleWidth, dpi), ScaledLength(kSeatToggleHeight, dpi)};
}

}  // namespace paxtrim::layout
