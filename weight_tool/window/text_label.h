// Text labels: static controls that size themselves to their text and draw it, in the colour of
// their place, over whatever the window paints beneath them, flicker-free.
#pragma once

#include <windows.h>

#include <string>

#include "control.h"

namespace paxtrim::window {

// A label as the form writes it.
class WinLabel : public Control, public Label {
 public:
  void SetCaption(const std::string& caption) override;
  void JoinForm(FormControls& form) override { form.Put(Place().slot, this); }

 protected:
  using Control::Control;
};

// The window must paint its background on WM_PRINTCLIENT. Its font comes with WM_SETFONT, and the
// label takes the size of its text in it.
class WinTextLabel : public WinLabel {
 public:
  WinTextLabel(const layout::Place& place, const ControlParent& parent);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc) const;

  HFONT font_;
  COLORREF colour_;
};

// The extent of text in font, plus a margin on the right and bottom.
SIZE TextSize(HFONT font, const std::string& text, int margin);

// Resizes the window to the extent of its text in the given font, plus a margin on the right and bottom.
void SizeWindowToText(HWND hwnd, HFONT font, int margin);

// Paints the parent's background under the child into dc (the child's client coordinates).
void PaintParentBackground(HWND child, HDC dc);

}  // namespace paxtrim::window
