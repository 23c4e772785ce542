#include "control.h"

#include "display_scale.h"
#include "window_scale.h"
#include "window_text.h"

namespace paxtrim::window {

void Control::Reflect(UINT message, WPARAM wParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) RaiseEvent();
}

// Labels sized to their text keep their size: the new font gives them theirs.
void Control::Rescale(WindowScale& scale) {
  const RECT at = PlaceAtDpi(place_, scale.Dpi());
  const UINT sized = place_.size.width == layout::kSizedToText.width ? SWP_NOSIZE : 0;
  SetWindowPos(Hwnd(), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
               SWP_NOZORDER | SWP_NOACTIVATE | sized);
  UseScale(scale);
}

void Control::UseScale(WindowScale& scale) {
  if (place_.font != layout::Font::kNone)
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(scale.Font(place_.font)), FALSE);
}

HWND Control::CreateChild(const ControlParent& parent, const wchar_t* className, DWORD style, const RECT& at,
                          void* param) const {
  return CreateWindowUtf8(0, className, place_.text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, at, parent.window,
                          place_.id, parent.instance, param);
}

RECT PlaceAtDpi(const layout::Place& place, int dpi) {
  const layout::Point at = layout::InClient(place);
  const POINT from = Scaled(POINT{at.x, at.y}, dpi);
  const SIZE extent = Scaled(SIZE{place.size.width, place.size.height}, dpi);
  return {from.x, from.y, from.x + extent.cx, from.y + extent.cy};
}

void RedrawAbove(HWND hwnd, const RECT& rect) {
  for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    RECT other;
    RECT overlap;
    GetWindowRect(above, &other);
    if (IsWindowVisible(above) && IntersectRect(&overlap, &rect, &other)) InvalidateRect(above, nullptr, FALSE);
  }
}

COLORREF TextColour(layout::Colour colour) { return colour == layout::Colour::kWhite ? kWhite : kBlack; }

}  // namespace paxtrim::window
