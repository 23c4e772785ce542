// What the main window's files share: its state and the jobs each file does for the others.
#pragma once

#include <windows.h>

#include <optional>

#include "display_scale.h"
#include "form_layout.h"
#include "main_form.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "win_controls.h"
#include "win_desktop.h"

namespace paxtrim::window {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The pictures at the window's scale.
struct Pictures {
  HBITMAP banner = nullptr;
  HBITMAP cabin = nullptr;
  HBITMAP grayed = nullptr;
  HBITMAP seats[4][2] = {};  // by layout::SeatPicture: unchecked, checked
};

struct MainWindow {
  explicit MainWindow(const AircraftFile& file) : file(file) {}
  const AircraftFile& file;
  HINSTANCE instance = nullptr;
  HWND hwnd = nullptr;
  int dpi = layout::kLayoutDpi;
  SIZE frameMargin = {0, 0};  // the frame's width and height beyond the client area
  HFONT font = nullptr;
  HFONT boldFont = nullptr;
  Pictures pictures;
  bool picturesLoaded = false;
  SeatPictures seatPictures[4] = {};
  ShadowLabelLook totalLook = {};
  HWND placed[layout::kPlaceCount] = {};  // each control of the layout table, at its row

  HWND sliders[kBaggageCount] = {};
  HWND seats[kSeatCount] = {};
  HWND focus = nullptr;  // the control that had the focus when the window was last deactivated
  int wheelTurned = 0;   // of a wheel notch not yet turned into steps
  // The keyboard cues (UISF_ flags), kept here too: Wine keeps none for a window.
  WORD uiState = 0;

  WinLabel passengerLabel;
  WinLabel totalLabel;
  WinLabel bigLabels[kBaggageCount];
  WinLabel smallLabels[kBaggageCount];
  WinSeatToggle seatToggles[kSeatCount];
  WinBaggageSlider baggageSliders[kBaggageCount];
  std::optional<WinDesktop> desktop;
  std::optional<TMainForm> form;

  void Run(TMainForm::Handler handler) {
    RunEventHandler(*desktop, [this, handler] { (*form.*handler)(); });
  }
};

// main_window_fonts.cpp: the layout's font at dpi, and the shadow label's look.
HFONT CreateFormFont(layout::Font font, int dpi);
ShadowLabelLook TotalLabelLook(int dpi);

// main_window_pictures.cpp: the panels and pictures, decoded at their first paint.
void PaintBackground(MainWindow& window, HDC dc);
void PaintUnderLabel(MainWindow& window, HDC dc);
const SeatPictures* SeatPicturesOf(MainWindow& window, int seat);
void FreePictures(const Pictures& pictures);

// main_window_controls.cpp: the controls of the layout table, made and placed at the window's dpi.
void CreateControls(MainWindow& window);
void PlaceControls(MainWindow& window);
COLORREF TextColour(int id);

}  // namespace paxtrim::window
