#include "text_label.h"

#include <commctrl.h>

#include <string>

#include "buffered_paint.h"

namespace paxtrim::window {
namespace {

constexpr UINT_PTR kSubclassId = 1;

void Draw(HWND hwnd, HDC dc, COLORREF colour) {
  PaintParentBackground(hwnd, dc);
  const std::string text = LabelText(hwnd);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  TextOutA(dc, 0, 0, text.data(), static_cast<int>(text.size()));
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK TextLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR colour) {
  const auto draw = [hwnd, colour](HDC dc, const RECT&) { Draw(hwnd, dc, static_cast<COLORREF>(colour)); };
  if (HandlePaintMessage(hwnd, message, wParam, draw)) return 0;
  switch (message) {
    case WM_SETTEXT: {
      // The static control would paint at once with its own brush; store the text plainly,
      // then redraw over the parent's background. Subclassed windows get Unicode messages.
      const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
      SizeWindowToText(hwnd, reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), 0);
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, TextLabelProc, kSubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

std::string LabelText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

void PaintParentBackground(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  POINT origin = {0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  POINT previous;
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  SendMessageA(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void SizeWindowToText(HWND hwnd, HFONT font, int margin) {
  // One memory DC measures for every label; the screen's own would cost more each time.
  static HDC measure = CreateCompatibleDC(nullptr);
  const std::string text = LabelText(hwnd);
  HGDIOBJ oldFont = SelectObject(measure, font);
  SIZE extent = {0, 0};
  GetTextExtentPoint32A(measure, text.data(), static_cast<int>(text.size()), &extent);
  TEXTMETRICA metrics;
  GetTextMetricsA(measure, &metrics);
  SelectObject(measure, oldFont);
  const SIZE size = {extent.cx + margin, metrics.tmHeight + margin};
  RECT current;
  GetWindowRect(hwnd, &current);
  if (current.right - current.left == size.cx && current.bottom - current.top == size.cy) return;
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

HWND CreateTextLabel(HWND parent, int id, const char* text, int x, int y, HFONT font, COLORREF colour) {
  HWND label = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX,
                               x, y, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowSubclass(label, TextLabelProc, kSubclassId, colour);
  SizeWindowToText(label, font, 0);
  return label;
}

}  // namespace paxtrim::window
