#include "text_label.h"

#include <string>

#include "buffered_paint.h"
#include "scoped_win.h"
#include "window_scale.h"
#include "window_text.h"

namespace paxtrim::window {

// Created at its final size: each later resize costs a round of window messages.
WinTextLabel::WinTextLabel(const layout::Place& place, const ControlParent& parent)
    : WinLabel(place), font_(parent.scale.Font(place.font)), colour_(TextColour(place.colour)) {
  const RECT at = PlaceAtDpi(place, parent.scale.Dpi());
  const SIZE size = TextSize(font_, place.text, 0);
  Subclass(
      CreateChild(parent, L"STATIC", SS_LEFT | SS_NOPREFIX, {at.left, at.top, at.left + size.cx, at.top + size.cy}));
}

void WinTextLabel::File(ControlRoles& roles) {
  const int id = Place().id;
  if (id == IDC_ANZPGES) roles.passengers = this;
  TakeRole(roles.bigLabels, IDC_BIG_LABEL_FIRST, id, this);
  TakeRole(roles.smallLabels, IDC_SMALL_LABEL_FIRST, id, this);
  TakeRole(roles.balance, IDC_BALANCE_FIRST, id, this);
}

// The form often writes a label's text again unchanged; each write is a round trip to the
// window system and a repaint, so only a changed text goes out.
void WinLabel::SetCaption(const std::string& caption) {
  if (WindowTextUtf8(Hwnd()) != caption) SetWindowTextUtf8(Hwnd(), caption);
}

void WinTextLabel::Draw(HDC dc) const {
  PaintParentBackground(Hwnd(), dc);
  const std::string text = WindowTextUtf8(Hwnd());
  const SelectedObject font(dc, font_);
  SetTextColor(dc, colour_);
  SetBkMode(dc, TRANSPARENT);
  TextOutUtf8(dc, 0, 0, text);
}

LRESULT WinTextLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(Hwnd(), message, wParam, [this](HDC dc, const RECT&) { Draw(dc); })) return 0;
  switch (message) {
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETFONT:
      // At a change of scale: the new font, and the size of the text in it.
      font_ = reinterpret_cast<HFONT>(wParam);
      SizeWindowToText(Hwnd(), font_, 0);
      if (LOWORD(lParam)) InvalidateRect(Hwnd(), nullptr, FALSE);
      return 0;
    case WM_SETTEXT: {
      // The static control would paint at once with its own brush; store the text plainly,
      // then redraw over the parent's background.
      const LRESULT result = DefWindowProcW(Hwnd(), message, wParam, lParam);
      SizeWindowToText(Hwnd(), font_, 0);
      InvalidateRect(Hwnd(), nullptr, FALSE);
      return result;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

void PaintParentBackground(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  POINT origin = {0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  const ViewportShift shift(dc, -origin.x, -origin.y);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
}

// One memory DC measures for every label; the screen's own would cost more each time.
SIZE TextSize(HFONT font, const std::string& text, int margin) {
  static const MemoryDc measure;
  const SelectedObject selected(measure.Get(), font);
  const SIZE extent = TextExtentUtf8(measure.Get(), text);
  TEXTMETRICW metrics;
  GetTextMetricsW(measure.Get(), &metrics);
  return {extent.cx + margin, metrics.tmHeight + margin};
}

void SizeWindowToText(HWND hwnd, HFONT font, int margin) {
  const SIZE size = TextSize(font, WindowTextUtf8(hwnd), margin);
  RECT current;
  GetWindowRect(hwnd, &current);
  if (current.right - current.left == size.cx && current.bottom - current.top == size.cy) return;
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

}  // namespace paxtrim::window
