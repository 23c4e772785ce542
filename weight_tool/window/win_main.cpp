#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include "main_window.h"
#include "seat_toggle.h"
#include "shadow_label.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  ImmDisableIME(static_cast<DWORD>(-1));
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  paxtrim::window::RegisterSeatToggleClass(instance);
  paxtrim::window::RegisterShadowLabelClass(instance);
  paxtrim::window::RegisterMainWindowClass(instance);
  return paxtrim::window::RunMainWindow(instance, showCommand);
}
