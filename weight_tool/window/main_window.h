// The weight tool's one window: its controls, pictures and message handlers.
#pragma once

#include <windows.h>

#include "aircraft_file.h"
#include "single_window.h"

namespace paxtrim::window {

void RegisterMainWindowClass(HINSTANCE instance);
// Creates the window, shows it and runs the event loop until it closes; returns the exit code.
// The window is marked as the one of the claimed Aircraft.cfg.
int RunMainWindow(HINSTANCE instance, int showCommand, const ConfigClaim& claim, const AircraftFile& file);

}  // namespace paxtrim::window
