// The weight tool's one window: it owns its scale, its controls, the form and the desktop it
// gives the form, and answers each message it takes with a handler of its own.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "aircraft_file.h"
#include "base_window.h"
#include "control.h"
#include "main_form.h"
#include "single_window.h"
#include "win_desktop.h"
#include "window_scale.h"

namespace paxtrim::window {

class MainWindow : public BaseWindow {
 public:
  MainWindow(HINSTANCE instance, const AircraftFile& file);
  static void Register(HINSTANCE instance);

  // Creates the window, marks it as the one of the claimed Aircraft.cfg, shows it and runs the
  // event loop until it closes; returns the exit code.
  int Run(int showCommand, const ConfigClaim& claim);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool OnCreate();
  void OnDestroy();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnPaint();
  void OnPrintClient(HDC dc);
  void OnActivate(WPARAM wParam);
  void OnSize(WPARAM kind);
  void OnCommand(WPARAM wParam);
  void OnHScroll(HWND scrollBar, WPARAM wParam);
  void OnMouseWheel(WPARAM wParam, LPARAM lParam);
  void OnChangeUiState(WPARAM wParam);
  void OnGetMinMaxInfo(MINMAXINFO& info) const;
  void OnWorkAreaChanged();

  void CreateControls();
  void TakeScale(int dpi);
  void FitInto(const RECT& workArea, POINT corner, bool centred);
  void FitClientArea();
  void OnActivated();
  void RunHandler(TMainForm::Handler handler);

  const AircraftFile& file_;
  HINSTANCE instance_;
  std::unique_ptr<WindowScale> scale_;  // the monitor's, or the largest that fits its work area
  int monitorDpi_ = 0;
  SIZE frameMargin_ = {0, 0};                       // the frame's width and height beyond the client area
  std::vector<std::unique_ptr<Control>> controls_;  // in the layout's order, which is the tab order
  ControlRoles roles_;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated
  bool placing_ = false;  // while the window sizes and moves itself
  bool refitWhenRestored_ = false;
  int wheelTurned_ = 0;  // of a wheel notch not yet turned into steps
  // The keyboard cues (UISF_ flags), kept here too: Wine keeps none for a window.
  WORD uiState_ = 0;
  std::optional<WinDesktop> desktop_;
  std::optional<TMainForm> form_;
};

}  // namespace paxtrim::window
