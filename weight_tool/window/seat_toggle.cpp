#include "seat_toggle.h"

#include "accessible_control.h"
#include "buffered_paint.h"
#include "scoped_win.h"
#include "window_scale.h"

namespace paxtrim::window {
namespace {

constexpr wchar_t kClassName[] = L"PaxtrimSeatToggle";
constexpr COLORREF kFillColour = RGB(0, 0, 0);

// To assistive technology a seat is a check box named by its window text.
const Accessibility& SeatAccessibility() {
  static const Accessibility seat = {ROLE_SYSTEM_CHECKBUTTON, nullptr, true, false};
  return seat;
}

}  // namespace

void WinSeatToggle::Register(HINSTANCE instance) { RegisterOwnClass(instance, kClassName); }

WinSeatToggle::WinSeatToggle(const layout::Place& place, const ControlParent& parent)
    : Control(place), pictures_(&parent.scale.Pictures()) {
  CreateChild(parent, kClassName, WS_TABSTOP, PlaceAtDpi(place, parent.scale.Dpi()), this);
}

bool WinSeatToggle::Checked() const { return SendMessageW(Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void WinSeatToggle::SetChecked(bool checked) {
  SendMessageW(Hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WinSeatToggle::KeyboardCuesChanged(WPARAM change) { SendMessageW(Hwnd(), WM_UPDATEUISTATE, change, 0); }

void WinSeatToggle::UseScale(WindowScale& scale) { pictures_ = &scale.Pictures(); }

// A label over the cabin may lie over part of the toggle, and draws that part itself.
void WinSeatToggle::Redraw() const {
  InvalidateRect(Hwnd(), nullptr, FALSE);
  RECT own;
  GetWindowRect(Hwnd(), &own);
  RedrawAbove(Hwnd(), own);
}

void WinSeatToggle::SetState(LRESULT state) {
  if (state != BST_CHECKED && state != BST_INDETERMINATE) state = BST_UNCHECKED;
  if (state_ == state) return;
  state_ = state;
  Redraw();
}

// The platform's keyboard cues: hidden while the user works with the mouse, shown once the
// keyboard is used in the window.
bool WinSeatToggle::ShowsFocusMark() const {
  return GetFocus() == Hwnd() && !(SendMessageW(GetParent(Hwnd()), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

HBITMAP WinSeatToggle::StatePicture() const {
  const SeatPictures& pictures = pictures_->Seat(*Place().seat);
  switch (state_) {
    case BST_CHECKED:
      return pictures.checked;
    case BST_INDETERMINATE:
      return pictures.grayed;
    default:
      return pictures.unchecked;
  }
}

// Black fill, then the picture at the left edge, centred vertically, with the
// colour of its bottom-left pixel left out.
void WinSeatToggle::Draw(HDC dc, const RECT& client) const {
  {
    const ScopedBrush fill(CreateSolidBrush(kFillColour));
    FillRect(dc, &client, fill.Get());
  }
  HBITMAP picture = StatePicture();
  if (!picture) return;
  BITMAP info;
  GetObjectW(picture, sizeof info, &info);
  {
    const MemoryDc source(dc);
    const SelectedObject selected(source.Get(), picture);
    const COLORREF transparent = GetPixel(source.Get(), 0, info.bmHeight - 1);
    // GDI32's own: msimg32's TransparentBlt hands on to it, and msimg32 is not a known DLL.
    GdiTransparentBlt(dc, 0, (client.bottom - info.bmHeight) / 2, info.bmWidth, info.bmHeight, source.Get(), 0, 0,
                      info.bmWidth, info.bmHeight, transparent);
  }
  if (ShowsFocusMark()) {
    // Dots that invert what lies under them, so that the mark shows on any picture.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &client);
  }
}

void WinSeatToggle::Click() {
  HWND hwnd = Hwnd();
  SetState(state_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(Place().id, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
  if (IsWindow(hwnd)) SetFocus(hwnd);
}

LRESULT WinSeatToggle::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(Hwnd(), message, wParam, [this](HDC dc, const RECT& client) { Draw(dc, client); })) {
    return 0;
  }
  switch (message) {
    case BM_GETCHECK:
      return state_;
    case BM_SETCHECK:
      SetState(static_cast<LRESULT>(wParam));
      return 0;
    case BM_CLICK:
      Click();
      return 0;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(Hwnd());
      return 0;
    case WM_LBUTTONUP: {
      const bool pressed = pressed_;
      pressed_ = false;
      if (GetCapture() == Hwnd()) ReleaseCapture();
      RECT client;
      GetClientRect(Hwnd(), &client);
      const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (pressed && PtInRect(&client, at)) Click();
      return 0;
    }
    case WM_SETCURSOR:
      // Loaded at the first hover rather than before the window can open.
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Redraw();
      return 0;
    case WM_UPDATEUISTATE:
      Default(message, wParam, lParam);
      Redraw();
      return 0;
    case WM_GETOBJECT:
      return AnswerAccessibleObject(Hwnd(), wParam, lParam, SeatAccessibility());
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    case WM_KEYDOWN:
      // Bit 30: the key was already down (auto-repeat).
      if (wParam == VK_SPACE && !(lParam & (1 << 30))) Click();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace paxtrim::window
