#include "seat_toggle.h"

#include "accessible_control.h"
#include "buffered_paint.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

constexpr wchar_t kClassName[] = L"PaxtrimSeatToggle";
constexpr COLORREF kFillColour = RGB(0, 0, 0);

// To assistive technology a seat is a check box named by its window text.
const Accessibility& SeatAccessibility() {
  static const Accessibility seat = {ROLE_SYSTEM_CHECKBUTTON, nullptr, true, false};
  return seat;
}

// Window extra bytes.
constexpr int kStateSlot = 0;
constexpr int kPressedSlot = sizeof(LONG_PTR);

LRESULT State(HWND hwnd) { return GetWindowLongPtrW(hwnd, kStateSlot); }

// A label over the cabin may lie over part of the toggle, and draws that part itself.
void Redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  RECT own;
  GetWindowRect(hwnd, &own);
  for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    RECT other;
    RECT overlap;
    GetWindowRect(above, &other);
    if (IsWindowVisible(above) && IntersectRect(&overlap, &own, &other)) InvalidateRect(above, nullptr, FALSE);
  }
}

void SetState(HWND hwnd, LRESULT state) {
  if (state != BST_CHECKED && state != BST_INDETERMINATE) state = BST_UNCHECKED;
  if (State(hwnd) == state) return;
  SetWindowLongPtrW(hwnd, kStateSlot, state);
  Redraw(hwnd);
}

// The platform's keyboard cues: hidden while the user works with the mouse, shown once the
// keyboard is used in the window.
bool ShowsFocusMark(HWND hwnd) {
  return GetFocus() == hwnd && !(SendMessageW(GetParent(hwnd), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

HBITMAP StatePicture(HWND hwnd) {
  const auto* pictures = reinterpret_cast<const SeatPictures*>(
      SendMessageW(GetParent(hwnd), kGetSeatPictures, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0));
  if (!pictures) return nullptr;
  switch (State(hwnd)) {
    case BST_CHECKED: return pictures->checked;
    case BST_INDETERMINATE: return pictures->grayed;
    default: return pictures->unchecked;
  }
}

// Black fill, then the picture at the left edge, centred vertically, with the
// colour of its bottom-left pixel left out.
void Draw(HWND hwnd, HDC dc, const RECT& client) {
  HBRUSH fill = CreateSolidBrush(kFillColour);
  FillRect(dc, &client, fill);
  DeleteObject(fill);
  HBITMAP picture = StatePicture(hwnd);
  if (!picture) return;
  BITMAP info;
  GetObjectW(picture, sizeof info, &info);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ oldPicture = SelectObject(source, picture);
  const COLORREF transparent = GetPixel(source, 0, info.bmHeight - 1);
  // GDI32's own: msimg32's TransparentBlt hands on to it, and msimg32 is not a known DLL.
  GdiTransparentBlt(dc, 0, (client.bottom - info.bmHeight) / 2, info.bmWidth, info.bmHeight, source, 0, 0,
                    info.bmWidth, info.bmHeight, transparent);
  SelectObject(source, oldPicture);
  DeleteDC(source);
  if (ShowsFocusMark(hwnd)) {
    // Dots that invert what lies under them, so that the mark shows on any picture.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &client);
  }
}

void Click(HWND hwnd) {
  SetState(hwnd, State(hwnd) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
  if (IsWindow(hwnd)) SetFocus(hwnd);
}

LRESULT CALLBACK SeatToggleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(hwnd, message, wParam, [hwnd](HDC dc, const RECT& client) { Draw(hwnd, dc, client); })) {
    return 0;
  }
  switch (message) {
    case BM_GETCHECK:
      return State(hwnd);
    case BM_SETCHECK:
      SetState(hwnd, static_cast<LRESULT>(wParam));
      return 0;
    case BM_CLICK:
      Click(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      SetWindowLongPtrW(hwnd, kPressedSlot, 1);
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      const bool pressed = GetWindowLongPtrW(hwnd, kPressedSlot) != 0;
      SetWindowLongPtrW(hwnd, kPressedSlot, 0);
      if (GetCapture() == hwnd) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd, &client);
      const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (pressed && PtInRect(&client, at)) Click(hwnd);
      return 0;
    }
    case WM_SETCURSOR:
      // Loaded at the first hover rather than before the window can open.
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Redraw(hwnd);
      return 0;
    case WM_UPDATEUISTATE:
      DefWindowProcW(hwnd, message, wParam, lParam);
      Redraw(hwnd);
      return 0;
    case WM_GETOBJECT:
      return AnswerAccessibleObject(hwnd, wParam, lParam, SeatAccessibility());
    case WM_CAPTURECHANGED:
      SetWindowLongPtrW(hwnd, kPressedSlot, 0);
      return 0;
    case WM_KEYDOWN:
      // Bit 30: the key was already down (auto-repeat).
      if (wParam == VK_SPACE && !(lParam & (1 << 30))) Click(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterSeatToggleClass(HINSTANCE instance) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = SeatToggleProc;
  wc.cbWndExtra = 2 * sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);
}

HWND CreateSeatToggle(HWND parent, int id, const char* name, int x, int y, int width, int height) {
  return CreateWindowUtf8(0, kClassName, name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                          {x, y, x + width, y + height}, parent, id,
                          reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
}

}  // namespace paxtrim::window
