/*
 * Creates system buttons, group boxes and scroll bars as child windows and changes how the last
 * two answer some messages. SystemControl makes the window and sends it the scale's font; the
 * group box and the slider then subclass it, so that their HandleMessage sees each message first
 * and hands on the rest. A scroll notification reflected to the slider goes through
 * RequestedPosition to SetPosition, which limits it, moves the thumb and raises the change event.
 */
#include "system_controls.h"

#include <algorithm>
#include <utility>

#include "accessible_control.h"
#include "window_scale.h"

namespace paxtrim::window {

SystemControl::SystemControl(const layout::Place& place, const ControlParent& parent, const wchar_t* className,
                             DWORD style)
    : Control(place) {
  Adopt(CreateChild(parent, className, style, PlaceAtDpi(place, parent.scale.Dpi())));
  SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(parent.scale.Font(place.font)), FALSE);
}

WinButton::WinButton(const layout::Place& place, const ControlParent& parent)
    : SystemControl(place, parent, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP) {}

WinGroupBox::WinGroupBox(const layout::Place& place, const ControlParent& parent)
    : SystemControl(place, parent, L"BUTTON", BS_GROUPBOX) {
  Subclass(Hwnd());
}

LRESULT WinGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(Hwnd(), &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Nonzero tells the system that the background is done.
    return 1;
  }
  return Default(message, wParam, lParam);
}

WinBaggageSlider::WinBaggageSlider(const layout::Place& place, const ControlParent& parent)
    : SystemControl(place, parent, L"SCROLLBAR", SBS_HORZ | WS_TABSTOP) {
  Subclass(Hwnd());
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = kBaggageMax;
  // Without a page size the thumb can reach nMax itself; a page of 10 would stop it 9 short.
  info.nPage = 0;
  info.nPos = 0;
  SetScrollInfo(Hwnd(), SB_CTL, &info, FALSE);
}

int WinBaggageSlider::Position() const { return GetScrollPos(Hwnd(), SB_CTL); }

void WinBaggageSlider::SetPosition(int position) {
  position = std::clamp(position, 0, kBaggageMax);
  // Returning here keeps the event to real changes, and ends the loop if a handler sets the same
  // position again. A step left from 0 asks for -1, is clamped to 0 and raises nothing.
  if (position == Position()) return;
  // Painted with everything else when the handler is done.
  SetScrollPos(Hwnd(), SB_CTL, position, FALSE);
  InvalidateRect(Hwnd(), nullptr, FALSE);
  // Raised last, so that a handler reading Position() gets the new value.
  RaiseEvent();
}

void WinBaggageSlider::Reflect(UINT message, WPARAM wParam) {
  if (message == WM_HSCROLL) SetPosition(RequestedPosition(LOWORD(wParam)));
}

int WinBaggageSlider::RequestedPosition(int scrollCode) const {
  const int position = Position();
  switch (scrollCode) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      return position - 1;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
      return position + 1;
    case SB_LEFT:
      return 0;
    case SB_RIGHT:
      return kBaggageMax;
    // The bar is asked for the thumb's position because the notification itself carries only 16
    // bits of it.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info = {};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(Hwnd(), SB_CTL, &info);
      return info.nTrackPos;
    }
    // Codes that ask for no move, such as SB_ENDSCROLL, give the current position, which
    // SetPosition ignores.
    default:
      return position;
  }
}

LRESULT WinBaggageSlider::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // The window turns the wheel into steps of the slider under the pointer.
      return SendMessageW(GetParent(Hwnd()), message, wParam, lParam);
    case WM_GETOBJECT: {
      // The big label of its baggage area.
      const layout::Place* named = layout::InSlot({Part::kBigLabel, Place().slot.index});
      HWND label = named ? GetDlgItem(GetParent(Hwnd()), named->id) : nullptr;
      // A zero answer leaves the request to the default procedure below.
      if (const LRESULT answer =
              AnswerAccessibleObject(Hwnd(), wParam, lParam, {ROLE_SYSTEM_SLIDER, label, false, true}))
        return answer;
      break;
    }
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace paxtrim::window
