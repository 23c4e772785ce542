#include "work_area.h"

#include <algorithm>

#include "display_scale.h"

namespace paxtrim::window {
namespace {

bool Fits(SIZE client96, SIZE frameMargin, int dpi, const RECT& area) {
  const SIZE client = Scaled(client96, dpi);
  return client.cx + frameMargin.cx <= area.right - area.left && client.cy + frameMargin.cy <= area.bottom - area.top;
}

// Along one axis: the least move that brings [from, to) inside [low, high), else to low.
LONG ShiftInside(LONG from, LONG to, LONG low, LONG high) {
  if (to - from > high - low || from < low) return low - from;
  if (to > high) return high - to;
  return 0;
}

}  // namespace

RECT WorkAreaAt(const RECT& window) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  }
  return info.rcWork;
}

int FittingDpi(SIZE client96, SIZE frameMargin, int monitorDpi, const RECT& area) {
  const int lowest = std::min(monitorDpi, layout::kLayoutDpi);
  for (int dpi = monitorDpi; dpi > lowest; --dpi) {
    if (Fits(client96, frameMargin, dpi, area)) return dpi;
  }
  return lowest;
}

RECT CentredIn(SIZE size, const RECT& area) {
  const RECT centred = {area.left + (area.right - area.left - size.cx) / 2,
                        area.top + (area.bottom - area.top - size.cy) / 2, 0, 0};
  return MovedInside({centred.left, centred.top, centred.left + size.cx, centred.top + size.cy}, area);
}

RECT MovedInside(const RECT& window, const RECT& area) {
  const LONG dx = ShiftInside(window.left, window.right, area.left, area.right);
  const LONG dy = ShiftInside(window.top, window.bottom, area.top, area.bottom);
  return {window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

}  // namespace paxtrim::window
