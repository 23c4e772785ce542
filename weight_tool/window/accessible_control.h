// What assistive technology learns of a control that the system's own description gets wrong:
// a seat toggle is a check box, a baggage slider is named by its label.
#pragma once

#include <windows.h>
#include <oleacc.h>

namespace paxtrim::window {

struct Accessibility {
  long role;       // 0: the system's
  HWND nameFrom;   // the window whose text names the control; null: its own text
  bool checkable;  // checked as BM_GETCHECK says; its default action is a click
  bool position;   // its value is its scroll position
};

// The answer to WM_GETOBJECT: the system's description of the control's client area with these
// changes, or 0 for any other object asked for.
LRESULT AnswerAccessibleObject(HWND hwnd, WPARAM wParam, LPARAM lParam, const Accessibility& how);

}  // namespace paxtrim::window
