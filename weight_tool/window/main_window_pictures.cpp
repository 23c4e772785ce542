#include "main_window_parts.h"
#include "picture_sets.h"

namespace paxtrim::window {
namespace {

SIZE SizeOf(layout::Size size) { return {size.width, size.height}; }

constexpr int kSeatPictureSets = sizeof layout::kSeatPictures / sizeof layout::kSeatPictures[0];

void DrawPicture(HDC dc, HBITMAP picture, POINT at) {
  BITMAP size;
  if (!GetObjectW(picture, sizeof size, &size)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  BitBlt(dc, at.x, at.y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

bool HasPictureSet(int dpi) {
  for (int set : layout::kPictureDpis) {
    if (set == dpi) return true;
  }
  return false;
}

// Where the first toggle showing a picture set lies on the cabin picture at dpi.
RECT SeatBoxOnCabin(int set, int dpi) {
  int seat = 0;
  while (static_cast<int>(*layout::SeatToggle(seat).seat) != set) ++seat;
  const layout::Box box = layout::SeatBoxOnCabin(seat, dpi);
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

void LoadPictures(MainWindow& window) {
  const int dpi = window.dpi;
  window.pictures.banner = LoadPictureForDpi(window.instance, {IDB_BANNER, SizeOf(layout::kBannerSize)}, dpi);
  window.pictures.cabin = LoadPictureForDpi(window.instance, {IDB_CABIN, SizeOf(layout::kCabinSize)}, dpi);
  window.pictures.grayed = LoadPictureForDpi(window.instance, {IDB_SEAT_GRAYED, SizeOf(layout::kGrayedSeatSize)}, dpi);
  const bool drawnForDpi = HasPictureSet(dpi);
  for (int set = 0; set < kSeatPictureSets; ++set) {
    const int ids[2] = {layout::kSeatPictures[set].unchecked, layout::kSeatPictures[set].checked};
    for (int state = 0; state < 2; ++state) {
      // Reduced from another scale, an empty seat is cut from the cabin so as to match it still.
      window.pictures.seats[set][state] =
          state == 0 && !drawnForDpi ? CropPicture(window.pictures.cabin, SeatBoxOnCabin(set, dpi))
                                     : LoadPictureForDpi(window.instance, {ids[state], SizeOf(layout::kSeatSize)}, dpi);
    }
    window.seatPictures[set] = {window.pictures.seats[set][0], window.pictures.seats[set][1], window.pictures.grayed};
  }
}

// The pictures are decoded when first drawn, after the window's first activation.
void EnsurePictures(MainWindow& window) {
  if (window.picturesLoaded) return;
  LoadPictures(window);
  window.picturesLoaded = true;
}

HBRUSH PanelBrush(layout::Colour colour) {
  return colour == layout::Colour::kWhite ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                          : GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace

// The panels and pictures under the controls, in the order of the layout table.
void PaintBackground(MainWindow& window, HDC dc) {
  EnsurePictures(window);
  const int dpi = window.dpi;
  for (const layout::Place& place : layout::kPlaces) {
    const layout::Point at = layout::InClient(place);
    if (place.kind == layout::Kind::kPanel) {
      // Both corners scaled, so that the panels meet.
      const POINT from = Scaled(POINT{at.x, at.y}, dpi);
      const POINT to = Scaled(POINT{at.x + place.size.width, at.y + place.size.height}, dpi);
      const RECT area = {from.x, from.y, to.x, to.y};
      FillRect(dc, &area, PanelBrush(place.colour));
    } else if (place.kind == layout::Kind::kPicture) {
      DrawPicture(dc, place.id == IDB_BANNER ? window.pictures.banner : window.pictures.cabin,
                  Scaled(POINT{at.x, at.y}, dpi));
    }
  }
}

// What a label over the cabin lies on, which it draws under its text: the picture, and the part
// of any seat below it.
void PaintUnderLabel(MainWindow& window, HDC dc) {
  PaintBackground(window, dc);
  RECT area;
  if (GetClipBox(dc, &area) == NULLREGION) return;
  for (HWND seat : window.seats) {
    if (!IsWindowVisible(seat)) continue;
    RECT place;
    RECT overlap;
    GetWindowRect(seat, &place);
    MapWindowPoints(nullptr, window.hwnd, reinterpret_cast<POINT*>(&place), 2);
    if (!IntersectRect(&overlap, &area, &place)) continue;
    POINT previous;
    OffsetViewportOrgEx(dc, place.left, place.top, &previous);
    SendMessageW(seat, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  }
}

// The pictures of seat toggle p<seat + 1>.
const SeatPictures* SeatPicturesOf(MainWindow& window, int seat) {
  if (seat < 0 || seat >= kSeatCount) return nullptr;
  EnsurePictures(window);
  return &window.seatPictures[static_cast<int>(*layout::SeatToggle(seat).seat)];
}

void FreePictures(const Pictures& pictures) {
  DeleteObject(pictures.banner);
  DeleteObject(pictures.cabin);
  DeleteObject(pictures.grayed);
  for (const auto& set : pictures.seats) {
    for (HBITMAP bitmap : set) DeleteObject(bitmap);
  }
}

}  // namespace paxtrim::window
