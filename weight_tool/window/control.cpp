/*
 * Makes control objects from rows of the layout table, and places them and gives them their fonts
 * again when the scale changes. It also hands the form its view of the controls and redraws those
 * lying above a changed area.
 */
#include "control.h"

#include "balance_mark.h"
#include "display_scale.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "system_controls.h"
#include "text_label.h"
#include "window_scale.h"
#include "window_text.h"

namespace paxtrim::window {

// Copies the pointers as they are now, so the controls must have filed their roles first; a role
// not taken stays null.
FormControls ControlRoles::Form() const {
  FormControls form;
  form.anzPges = passengers;
  form.anzTotalW = total;
  for (int i = 0; i < kBaggageCount; ++i) {
    form.bigLabels[i] = bigLabels[i];
    form.smallLabels[i] = smallLabels[i];
    form.sliders[i] = sliders[i];
  }
  for (int i = 0; i < kSeatCount; ++i) form.seats[i] = seats[i];
  for (int i = 0; i < kBalanceFigures; ++i) form.balance[i] = balance[i];
  form.centreMark = centreMark;
  form.emptyCentreMark = emptyCentreMark;
  return form;
}

// Labels sized to their text keep their size: the new font gives them theirs.
void Control::Rescale(WindowScale& scale) {
  const RECT at = PlaceAtDpi(place_, scale.Dpi());
  const UINT sized = place_.size.width == layout::kSizedToText.width ? SWP_NOSIZE : 0;
  SetWindowPos(Hwnd(), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
               SWP_NOZORDER | SWP_NOACTIVATE | sized);
  // After the move, because an override may place the window anew: WinBalanceMark goes from the
  // layout's place back to its own point.
  UseScale(scale);
}

void Control::UseScale(WindowScale& scale) {
  // FALSE asks for no redraw here; MainWindow::TakeScale redraws the whole window once its
  // controls have the new scale.
  if (place_.font != layout::Font::kNone)
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(scale.Font(place_.font)), FALSE);
}

HWND Control::CreateChild(const ControlParent& parent, const wchar_t* className, DWORD style, const RECT& at,
                          void* param) const {
  return CreateWindowUtf8(0, className, place_.text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, at, parent.window,
                          place_.id, parent.instance, param);
}

std::unique_ptr<Control> MakeControl(const layout::Place& place, const ControlParent& parent) {
  switch (place.kind) {
    case layout::Kind::kLabel:
      return std::make_unique<WinTextLabel>(place, parent);
    case layout::Kind::kShadowLabel:
      return std::make_unique<WinShadowLabel>(place, parent);
    case layout::Kind::kSeatToggle:
      return std::make_unique<WinSeatToggle>(place, parent);
    case layout::Kind::kSlider:
      return std::make_unique<WinBaggageSlider>(place, parent);
    case layout::Kind::kGroupBox:
      return std::make_unique<WinGroupBox>(place, parent);
    case layout::Kind::kButton:
      return std::make_unique<WinButton>(place, parent);
    case layout::Kind::kMark:
      return std::make_unique<WinBalanceMark>(place, parent);
    case layout::Kind::kPanel:
    case layout::Kind::kPicture:
      break;
  }
  return nullptr;
}

// Size and corner are rounded apart, so equal sizes stay equal wherever they lie. At 120 dpi a
// corner at 10 and a width of 10 both become 13, which puts the right edge at 26, though 20 scaled
// would be 25.
RECT PlaceAtDpi(const layout::Place& place, int dpi) {
  const layout::Point at = layout::InClient(place);
  const POINT from = Scaled(POINT{at.x, at.y}, dpi);
  const SIZE extent = Scaled(SIZE{place.size.width, place.size.height}, dpi);
  return {from.x, from.y, from.x + extent.cx, from.y + extent.cy};
}

void RedrawAbove(HWND hwnd, const RECT& rect) {
  // GW_HWNDPREV steps upwards in the z-order, so hwnd itself and what lies below it are left
  // alone.
  for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    RECT other;
    RECT overlap;
    GetWindowRect(above, &other);
    if (IsWindowVisible(above) && IntersectRect(&overlap, &rect, &other)) InvalidateRect(above, nullptr, FALSE);
  }
}

COLORREF TextColour(layout::Colour colour) { return colour == layout::Colour::kWhite ? kWhite : kBlack; }

}  // namespace paxtrim::window
