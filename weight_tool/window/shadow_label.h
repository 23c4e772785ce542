// The shadow label: text drawn in a highlight colour one pixel up-left, a shadow
// colour one pixel down-right and the font colour on top, on a filled background.
#pragma once

#include <windows.h>

namespace paxtrim::window {

struct ShadowLabelColours {
  COLORREF text;
  COLORREF highlight;
  COLORREF shadow;
  COLORREF background;
};

void RegisterShadowLabelClass(HINSTANCE instance);
// Sizes itself to its text, also after WM_SETTEXT. The colours must outlive the window.
HWND CreateShadowLabel(HWND parent, int id, const char* text, int x, int y, HFONT font,
                       const ShadowLabelColours* colours);

}  // namespace paxtrim::window
