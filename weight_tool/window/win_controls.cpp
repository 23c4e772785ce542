#include "win_controls.h"

#include <algorithm>
#include <utility>

#include "window_text.h"

namespace paxtrim::window {

// The form often writes a label's text again unchanged; each write is a round trip to the
// window system and a repaint, so only a changed text goes out.
void WinLabel::SetCaption(const std::string& caption) {
  if (WindowTextUtf8(hwnd_) != caption) SetWindowTextUtf8(hwnd_, caption);
}

bool WinSeatToggle::Checked() const { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void WinSeatToggle::SetChecked(bool checked) {
  SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WinBaggageSlider::Attach(HWND hwnd, std::function<void()> changed) {
  hwnd_ = hwnd;
  changed_ = std::move(changed);
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = kBaggageMax;
  info.nPage = 0;
  info.nPos = 0;
  SetScrollInfo(hwnd_, SB_CTL, &info, FALSE);
}

int WinBaggageSlider::Position() const { return GetScrollPos(hwnd_, SB_CTL); }

void WinBaggageSlider::SetPosition(int position) {
  position = std::clamp(position, 0, kBaggageMax);
  if (position == Position()) return;
  // Painted with everything else when the handler is done.
  SetScrollPos(hwnd_, SB_CTL, position, FALSE);
  InvalidateRect(hwnd_, nullptr, FALSE);
  if (changed_) changed_();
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
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info = {};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(hwnd_, SB_CTL, &info);
      return info.nTrackPos;
    }
    default:
      return position;
  }
}

}  // namespace paxtrim::window
