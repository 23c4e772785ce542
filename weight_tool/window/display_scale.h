// The display's scale: dots per inch of the monitor a window is on, and sizes laid out for 96.
#pragma once

#include <windows.h>

#include "form_layout.h"

// Windows 10 1703's message, which an older Windows never sends; these headers are Windows 7's.
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace paxtrim::window {

// A length of the 96-dpi layout at dpi.
inline int Scaled(int length, int dpi) { return MulDiv(length, dpi, layout::kLayoutDpi); }
inline POINT Scaled(POINT at, int dpi) { return {Scaled(at.x, dpi), Scaled(at.y, dpi)}; }
inline SIZE Scaled(SIZE size, int dpi) { return {Scaled(size.cx, dpi), Scaled(size.cy, dpi)}; }

// The dpi of the primary monitor, where a new window opens.
int SystemDpi();
// The dpi of the monitor the window is on (per-monitor aware), else the system's.
int WindowDpi(HWND hwnd);
// The window size for a client area at dpi.
SIZE FrameSizeForDpi(SIZE client, DWORD style, DWORD exStyle, int dpi);

}  // namespace paxtrim::window
