#include "buffered_paint.h"

#include <algorithm>
#include <optional>

#include "scoped_win.h"

namespace paxtrim::window {
namespace {

// One off-screen bitmap for every control, grown to the largest: controls paint one at a time,
// and a bitmap made for each paint costs the window system a display query each time.
class BackBuffer {
 public:
  // The buffer's DC with room for size, or null while it is already in use.
  HDC Take(HDC target, SIZE size) {
    if (inUse_) return nullptr;
    if (!dc_) dc_.emplace(target);
    if (size.cx > size_.cx || size.cy > size_.cy) {
      const SIZE grown = {std::max(size.cx, size_.cx), std::max(size.cy, size_.cy)};
      ScopedBitmap canvas(CreateCompatibleBitmap(target, grown.cx, grown.cy));
      SelectObject(dc_->Get(), canvas.Get());
      canvas_ = std::move(canvas);  // the one it replaces, no longer selected, goes
      size_ = grown;
    }
    inUse_ = true;
    return dc_->Get();
  }
  void Give() { inUse_ = false; }

 private:
  ScopedBitmap canvas_;
  std::optional<MemoryDc> dc_;  // goes first, letting go of the canvas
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
      const PaintDc paint(hwnd);
      PaintBuffered(hwnd, paint.Get(), draw);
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
