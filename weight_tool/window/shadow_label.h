// The shadow label: text drawn in a highlight colour one pixel up-left, a shadow
// colour one pixel down-right and the font colour on top, on a filled background.
#pragma once

#include <windows.h>

#include <string>

#include "text_label.h"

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

// The form's total. Its look is pushed to it with the scale; it sizes itself to its text in its
// font, also after WM_SETTEXT and WM_SETFONT.
class WinShadowLabel : public WinLabel {
 public:
  WinShadowLabel(const layout::Place& place, const ControlParent& parent);
  static void Register(HINSTANCE instance);

 private:
  void UseScale(WindowScale& scale) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc, const RECT& client) const;
  // Room for the highlight and shadow copies on either side of the text.
  int Margin() const { return 2 * look_.offset; }

  ShadowLabelLook look_;
  HFONT font_;
};

}  // namespace paxtrim::window
