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

struct ShadowLabelLook {
  ShadowLabelColours colours;
  int offset;  // of the highlight and the shadow from the text, in pixels
};

// A shadow label asks its parent for its look when it paints and sizes itself, as a static control
// asks for its colours: wParam is the label's control ID, the answer a const ShadowLabelLook*.
constexpr UINT kGetShadowLabelLook = WM_APP + 2;

void RegisterShadowLabelClass(HINSTANCE instance);
// Sizes itself to its text in its font, also after WM_SETTEXT and WM_SETFONT.
HWND CreateShadowLabel(HWND parent, int id, const char* text, int x, int y, HFONT font);

}  // namespace paxtrim::window
