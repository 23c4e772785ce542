// The window's controls as objects: each made by the factory of its layout kind at the window's
// scale, holding its window and what it draws with, and pushed its font, look and pictures again
// at every change of scale.
#pragma once

#include <windows.h>

#include <memory>

#include "base_window.h"
#include "form_controls.h"
#include "form_layout.h"

namespace paxtrim::window {

class WindowScale;
class WinTextLabel;
class WinShadowLabel;
class WinSeatToggle;
class WinBaggageSlider;
class WinBalanceMark;

// The controls that the window and its form reach by what they are to them.
struct ControlRoles {
  WinTextLabel* passengers = nullptr;  // anzPges
  WinShadowLabel* total = nullptr;     // anzTotalW
  WinTextLabel* bigLabels[kBaggageCount] = {};
  WinTextLabel* smallLabels[kBaggageCount] = {};
  WinSeatToggle* seats[kSeatCount] = {};
  WinBaggageSlider* sliders[kBaggageCount] = {};
  WinTextLabel* balance[kBalanceFigures] = {};
  WinBalanceMark* centreMark = nullptr;
  WinBalanceMark* emptyCentreMark = nullptr;

  // The form's view of them.
  FormControls Form() const;
};

// Where a control is made: in the window, at the scale the window has then.
struct ControlParent {
  HWND window;
  HINSTANCE instance;
  WindowScale& scale;
};

class Control : public BaseWindow {
 public:
  const layout::Place& Place() const { return place_; }

  // At a change of scale: to its place at the new scale, with what it draws with there.
  void Rescale(WindowScale& scale);
  // Takes its role, if it has one, by its id.
  virtual void File(ControlRoles&) {}

 protected:
  explicit Control(const layout::Place& place) : place_(place) {}

  // Takes what it draws with at the scale: by default its font from the layout, by WM_SETFONT.
  virtual void UseScale(WindowScale& scale);
  // Its child window of the class at the place, in the window's client coordinates, with the
  // layout's text; param goes to WM_NCCREATE.
  HWND CreateChild(const ControlParent& parent, const wchar_t* className, DWORD style, const RECT& at,
                   void* param = nullptr) const;

 private:
  const layout::Place& place_;
};

// The control of a row of the layout table, made by the factory of its kind; null for a panel or a
// picture, which the window paints itself.
std::unique_ptr<Control> MakeControl(const layout::Place& place, const ControlParent& parent);

// A control's place at dpi, in client coordinates: its corner and its size scaled each on its own.
RECT PlaceAtDpi(const layout::Place& place, int dpi);
// Redraws every visible control above hwnd that overlaps rect (screen coordinates): a label over
// the cabin draws what lies below it under its text.
void RedrawAbove(HWND hwnd, const RECT& rect);
// The text colour of the layout's colour: white over the cabin picture, else black.
COLORREF TextColour(layout::Colour colour);

// A control takes the slot of its id in a row of roles that starts at `first`.
template <typename T, int N>
void TakeRole(T* (&roles)[N], int first, int id, T* control) {
  if (id >= first && id < first + N) roles[id - first] = control;
}

}  // namespace paxtrim::window
