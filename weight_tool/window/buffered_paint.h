// Painting through an off-screen bitmap, so a control never shows half-drawn.
#pragma once

#include <windows.h>

#include <functional>

namespace paxtrim::window {

using DrawClient = std::function<void(HDC dc, const RECT& client)>;

// Handles WM_NCPAINT (no frame), WM_ERASEBKGND (nothing to erase), WM_PAINT and WM_PRINTCLIENT with draw.
// Returns false for any other message.
bool HandlePaintMessage(HWND hwnd, UINT message, WPARAM wParam, const DrawClient& draw);

}  // namespace paxtrim::window
