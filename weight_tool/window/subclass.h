// Taking over a system control (a text label's static control, a group box, a slider's scroll
// bar): its window procedure is swapped for ours, which hands on what it does not handle.
#pragma once

#include <windows.h>

namespace paxtrim::window {

// Swapped in place rather than through SetWindowSubclass: that keeps its chain in a window
// property, which Wine looks up with a round trip to its server on every message (a label's
// resize cost about 25 more), and it showed in the start-up time. Swapped with the W call, and
// handed on with CallWindowProcW and DefWindowProcW, because the controls of Common Controls 6
// are Unicode windows, as are ours.
inline WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

}  // namespace paxtrim::window
