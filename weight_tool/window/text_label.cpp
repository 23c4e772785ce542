#include "text_label.h"

#include <string>

#include "buffered_paint.h"
#include "subclass.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

// The text colour is the parent's to choose, as for any static control.
void Draw(HWND hwnd, HDC dc) {
  PaintParentBackground(hwnd, dc);
  const std::string text = WindowTextUtf8(hwnd);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  SendMessageW(GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
  SetBkMode(dc, TRANSPARENT);
  TextOutUtf8(dc, 0, 0, text);
  SelectObject(dc, oldFont);
}

// The system's static control under every label.
WNDPROC staticProc = nullptr;

LRESULT CALLBACK TextLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(hwnd, message, wParam, [hwnd](HDC dc, const RECT&) { Draw(hwnd, dc); })) return 0;
  if (message == WM_GETFONT) {
    // No WM_SETFONT at creation: the static control would store the font at a cost per label.
    const LRESULT own = CallWindowProcW(staticProc, hwnd, message, wParam, lParam);
    return own ? own : SendMessageW(GetParent(hwnd), WM_GETFONT, 0, 0);
  }
  if (message == WM_SETFONT) {
    // At a change of scale: the new font, and the size of the text in it.
    CallWindowProcW(staticProc, hwnd, message, wParam, FALSE);
    SizeWindowToText(hwnd, reinterpret_cast<HFONT>(wParam), 0);
    if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  if (message == WM_SETTEXT) {
    // The static control would paint at once with its own brush; store the text plainly,
    // then redraw over the parent's background.
    const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
    SizeWindowToText(hwnd, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), 0);
    InvalidateRect(hwnd, nullptr, FALSE);
    return result;
  }
  return CallWindowProcW(staticProc, hwnd, message, wParam, lParam);
}

}  // namespace


void PaintParentBackground(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  POINT origin = {0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  POINT previous;
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

// One memory DC measures for every label; the screen's own would cost more each time.
SIZE TextSize(HFONT font, const std::string& text, int margin) {
  static HDC measure = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(measure, font);
  const SIZE extent = TextExtentUtf8(measure, text);
  TEXTMETRICW metrics;
  GetTextMetricsW(measure, &metrics);
  SelectObject(measure, oldFont);
  return {extent.cx + margin, metrics.tmHeight + margin};
}

void SizeWindowToText(HWND hwnd, HFONT font, int margin) {
  const SIZE size = TextSize(font, WindowTextUtf8(hwnd), margin);
  RECT current;
  GetWindowRect(hwnd, &current);
  if (current.right - current.left == size.cx && current.bottom - current.top == size.cy) return;
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

HWND CreateTextLabel(HWND parent, int id, const char* text, int x, int y) {
  // Created at its final size: each later resize costs a round of window messages.
  const SIZE size = TextSize(reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)), text, 0);
  HWND label = CreateWindowUtf8(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX,
                                {x, y, x + size.cx, y + size.cy}, parent, id,
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  staticProc = SubclassWindow(label, TextLabelProc);
  return label;
}

}  // namespace paxtrim::window
