// What several groups of the end-to-end tests check of paxtrim.exe's window: its controls' places
// at a scale, what a screen reader learns of a control, a window of another program.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "window_driver.h"

namespace paxtrim::window_test {

// Seat weight in the passenger label "W lbs = K kg", or -1.
int PassengerPounds(const std::string& caption);
// A control's rectangle in its parent's client area.
RECT RectInClient(HWND hwnd);
// A window of the test's own, to switch to.
HWND OtherWindow();

// What a screen reader learns of a control, through the platform's accessibility interface.
struct Described {
  std::string name;
  long role = 0;
  long state = 0;
  std::string value;
};
IAccessible* AccessibleOf(HWND control);
Described Describe(HWND control);
bool DoDefaultAction(HWND control);

// The display's scale the test runs at (PAXTRIM_TEST_DPI), and a folder of that scale's own.
int TestDpi();
std::string ScaledFolder(const std::string& name);
bool Inside(const RECT& inner, const RECT& outer);
std::string Describe(const RECT& r);
// The width of text in the layout's own font at 96 dpi.
int LayoutTextWidth(const std::string& text);
// Every control at its place and size of the layout scaled to `dpi`, its text whole.
void ExpectLaidOutAt(const Session& session, int dpi);

}  // namespace paxtrim::window_test
