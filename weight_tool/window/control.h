// The window's controls as objects: each made at the window's scale for its row of the layout
// table, holding its window and what it draws with, and pushed its font, look and pictures again
// at every change of scale.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "base_window.h"
#include "form_controls.h"
#include "form_layout.h"

namespace paxtrim::window {

class WindowScale;

// Where a control is made: in the window, at the scale the window has then.
struct ControlParent {
  HWND window;
  HINSTANCE instance;
  WindowScale& scale;
};

// A control owns its event: the form's handler runs from the control, which hears back from the
// window the notifications it sent there.
class Control : public BaseWindow {
 public:
  const layout::Place& Place() const { return place_; }

  // At a change of scale: to its place at the new scale, with what it draws with there.
  void Rescale(WindowScale& scale);
  // Gives the form its view of the control, at the slot of its place, if the form has one for it.
  virtual void JoinForm(FormControls&) {}
  // What the control's one event runs: a click, or a change of its position.
  void OnEvent(std::function<void()> handler) { event_ = std::move(handler); }
  // A notification the control sent the window, handed back: by default a click raises the event.
  virtual void Reflect(UINT message, WPARAM wParam);
  // Whether it moves by the wheel turned over it, and the steps turned.
  virtual bool TurnsByWheel() const { return false; }
  virtual void TurnWheel(int /*steps*/) {}
  // Whether a label over it draws it beneath its text.
  virtual bool ShowsThroughLabels() const { return false; }
  // The window's keyboard cues changed (a WM_CHANGEUISTATE's wParam).
  virtual void KeyboardCuesChanged(WPARAM) {}

 protected:
  explicit Control(const layout::Place& place) : place_(place) {}

  void RaiseEvent() const {
    if (event_) event_();
  }
  // Takes what it draws with at the scale: by default its font from the layout, by WM_SETFONT.
  virtual void UseScale(WindowScale& scale);
  // Its child window of the class at the place, in the window's client coordinates, with the
  // layout's text; param goes to WM_NCCREATE.
  HWND CreateChild(const ControlParent& parent, const wchar_t* className, DWORD style, const RECT& at,
                   void* param = nullptr) const;

 private:
  const layout::Place& place_;
  std::function<void()> event_;
};

// A control's place at dpi, in client coordinates: its corner and its size scaled each on its own.
RECT PlaceAtDpi(const layout::Place& place, int dpi);
// Redraws every visible control above hwnd that overlaps rect (screen coordinates): a label over
// the cabin draws what lies below it under its text.
void RedrawAbove(HWND hwnd, const RECT& rect);
// The text colour of the layout's colour: white over the cabin picture, else black.
COLORREF TextColour(layout::Colour colour);

}  // namespace paxtrim::window
