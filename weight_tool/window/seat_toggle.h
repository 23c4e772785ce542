// The seat toggle: a captionless check box that paints one picture per state.
#pragma once

#include <windows.h>

namespace paxtrim::window {

struct SeatPictures {
  HBITMAP unchecked;
  HBITMAP checked;
  HBITMAP grayed;
};

// A toggle asks its parent for its pictures when it paints, as a static control asks for its
// colours: wParam is the toggle's control ID, the answer a const SeatPictures* (null: none).
constexpr UINT kGetSeatPictures = WM_APP + 1;

// The window text is the seat's name, for screen readers; it is not drawn.
// Answers BM_GETCHECK and BM_SETCHECK; a click, Space or BM_CLICK flips the state, sends
// BN_CLICKED to the parent, then takes the focus. BM_SETCHECK notifies nobody. With the focus,
// it shows a focus mark unless the window's keyboard cues are hidden. To assistive technology it
// is a check box.
void RegisterSeatToggleClass(HINSTANCE instance);
HWND CreateSeatToggle(HWND parent, int id, const char* name, int x, int y, int width, int height);

}  // namespace paxtrim::window
