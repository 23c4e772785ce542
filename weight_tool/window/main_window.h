// The weight tool's one window: its controls, pictures and message handlers.
#pragma once

#include <windows.h>

namespace paxtrim::window {

void RegisterMainWindowClass(HINSTANCE instance);
// Creates the window, shows it and runs the event loop until it closes; returns the exit code.
int RunMainWindow(HINSTANCE instance, int showCommand);

}  // namespace paxtrim::window
