#include "buffered_paint.h"

namespace paxtrim::window {
namespace {

void PaintBuffered(HWND hwnd, HDC target, const DrawClient& draw) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC buffer = CreateCompatibleDC(target);
  HBITMAP canvas = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ oldCanvas = SelectObject(buffer, canvas);
  draw(buffer, client);
  BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, oldCanvas);
  DeleteObject(canvas);
  DeleteDC(buffer);
}

}  // namespace

bool HandlePaintMessage(HWND hwnd, UINT message, WPARAM wParam, const DrawClient& draw) {
  switch (message) {
    // No frame to draw: the default would still fetch a device context for it.
    case WM_NCPAINT:
    case WM_ERASEBKGND:
      return true;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintBuffered(hwnd, dc, draw);
      EndPaint(hwnd, &ps);
      return true;
    }
    case WM_PRINTCLIENT:
      PaintBuffered(hwnd, reinterpret_cast<HDC>(wParam), draw);
      return true;
    default:
      return false;
  }
}

}  // namespace paxtrim::window
