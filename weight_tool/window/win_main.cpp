#include <windows.h>
#include <imm.h>

#include "aircraft_file.h"
#include "balance_mark.h"
#include "main_window.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "single_window.h"
#include "system_library.h"
#include "win_desktop.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  paxtrim::window::KeepDllSearchInSystemFolder();
  // Nothing is typed into this window: without an input method, the first window and the first
  // focus need no input-method set-up.
  ImmDisableIME(static_cast<DWORD>(-1));
  // No InitCommonControlsEx: the manifest's Common Controls 6 library loads with the first
  // standard control; importing it would load it, and the display driver with it, before WinMain.
  // The one decision of which Aircraft.cfg this run uses, for the claim and the window alike.
  const paxtrim::AircraftFile file(paxtrim::window::WorkingDirectory(), paxtrim::window::ProgramDirectory());
  const paxtrim::window::ConfigClaim claim(file.Path());
  if (!claim.Held()) return claim.BringOtherWindowForward() ? 0 : 1;
  paxtrim::window::WinSeatToggle::Register(instance);
  paxtrim::window::WinShadowLabel::Register(instance);
  paxtrim::window::WinBalanceMark::Register(instance);
  paxtrim::window::MainWindow::Register(instance);
  paxtrim::window::MainWindow window(instance, file);
  return window.Run(showCommand, claim);
}
