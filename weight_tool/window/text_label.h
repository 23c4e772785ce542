// Labels: static controls that size themselves to their text and draw it over
// whatever their parent paints beneath them, flicker-free.
#pragma once

#include <windows.h>

#include <string>

namespace paxtrim::window {

// The parent must paint its background on WM_PRINTCLIENT, set the text colour on WM_CTLCOLORSTATIC
// and answer WM_GETFONT: a label given no font of its own writes in its parent's, as in a dialog.
HWND CreateTextLabel(HWND parent, int id, const char* text, int x, int y);

// The extent of text in font, plus a margin on the right and bottom.
SIZE TextSize(HFONT font, const std::string& text, int margin);

// Resizes the window to the extent of its text in the given font, plus a margin on the right and bottom.
void SizeWindowToText(HWND hwnd, HFONT font, int margin);

// Paints the parent's background under the child into dc (the child's client coordinates).
void PaintParentBackground(HWND child, HDC dc);

}  // namespace paxtrim::window
