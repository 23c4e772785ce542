/*
 * Finds the dpi of the system or of a window, and the outer size for a client area, with calls
 * looked up in user32 at run time. Where a call is not there, WindowDpi falls back to SystemDpi,
 * that to the screen's LOGPIXELSX, and FrameSizeForDpi to AdjustWindowRectEx, which knows no dpi.
 */
#include "display_scale.h"

#include "scoped_win.h"

namespace paxtrim::window {
namespace {

// Windows 10 (1607) and later; on older systems the process is system-aware and the
// screen's dpi holds for every window.
struct DpiCalls {
  UINT(WINAPI* forSystem)(void) = nullptr;
  UINT(WINAPI* forWindow)(HWND) = nullptr;
  BOOL(WINAPI* adjustWindowRect)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
};

template <typename Call>
void Find(HMODULE user32, const char* name, Call& call) {
  call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

const DpiCalls& Calls() {
  static const DpiCalls calls = [] {
    DpiCalls found;
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    Find(user32, "GetDpiForSystem", found.forSystem);
    Find(user32, "GetDpiForWindow", found.forWindow);
    Find(user32, "AdjustWindowRectExForDpi", found.adjustWindowRect);
    return found;
  }();
  return calls;
}

int ScreenDpi() { return GetDeviceCaps(ScreenDc().Get(), LOGPIXELSX); }

}  // namespace

int SystemDpi() { return Calls().forSystem ? static_cast<int>(Calls().forSystem()) : ScreenDpi(); }

int WindowDpi(HWND hwnd) {
  // GetDpiForWindow gives 0 for an invalid window, which takes the same fallback as a missing
  // call.
  const UINT dpi = Calls().forWindow ? Calls().forWindow(hwnd) : 0;
  return dpi ? static_cast<int>(dpi) : SystemDpi();
}

SIZE FrameSizeForDpi(SIZE client, DWORD style, DWORD exStyle, int dpi) {
  RECT frame = {0, 0, client.cx, client.cy};
  if (Calls().adjustWindowRect) {
    Calls().adjustWindowRect(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  // The frame grows to the left and upwards too: edges of -8 and 808 make a width of 816.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace paxtrim::window
