#include "buffered_paint.h"

#include <algorithm>

namespace paxtrim::window {
namespace {

// One off-screen bitmap for every control, grown to the largest: controls paint one at a time,
// and a bitmap made for each paint costs the window system a display query each time.
class BackBuffer {
 public:
  // The buffer's DC with room for size, or null while it is already in use.
  HDC Take(HDC target, SIZE size) {
    if (inUse_) return nullptr;
    if (!dc_) dc_ = CreateCompatibleDC(target);
    if (size.cx > size_.cx || size.cy > size_.cy) {
      const SIZE grown = {std::max(size.cx, size_.cx), std::max(size.cy, size_.cy)};
      HBITMAP canvas = CreateCompatibleBitmap(target, grown.cx, grown.cy);
      SelectObject(dc_, canvas);
      if (canvas_) DeleteObject(canvas_);
      canvas_ = canvas;
      size_ = grown;
    }
    inUse_ = true;
    return dc_;
  }
  void Give() { inUse_ = false; }

 private:
  HDC dc_ = nullptr;
  HBITMAP canvas_ = nullptr;
  SIZE size_ = {0, 0};
  bool inUse_ = false;
};

BackBuffer backBuffer;

void PaintBuffered(HWND hwnd, HDC target, const DrawClient& draw) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC buffer = backBuffer.Take(target, {client.right, client.bottom});
  if (!buffer) {  // painting inside another control's paint: straight to the target
    draw(target, client);
    return;
  }
  draw(buffer, client);
  BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  backBuffer.Give();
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
