// The controls that are the system's own: the push button, the group boxes and the baggage
// sliders, which are horizontal scroll bars.
#pragma once

#include <windows.h>

#include "control.h"

namespace paxtrim::window {

// A system control at its place, in the scale's font.
class SystemControl : public Control {
 protected:
  SystemControl(const layout::Place& place, const ControlParent& parent, const wchar_t* className, DWORD style);
};

class WinButton : public SystemControl {
 public:
  WinButton(const layout::Place& place, const ControlParent& parent);
};

// Group boxes leave their inside to the window, which clips its children; this one fills it.
class WinGroupBox : public SystemControl {
 public:
  WinGroupBox(const layout::Place& place, const ControlParent& parent);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A slider as the form sees it; the change event runs inside SetPosition, which the scroll bar's
// notifications and the wheel's steps come to. The wheel over it is the window's to turn into
// steps; to assistive technology it is a slider named by its label.
class WinBaggageSlider : public SystemControl, public BaggageSlider {
 public:
  WinBaggageSlider(const layout::Place& place, const ControlParent& parent);

  int Position() const override;
  void SetPosition(int position) override;
  void JoinForm(FormControls& form) override { form.Put(Place().slot, this); }
  void Reflect(UINT message, WPARAM wParam) override;
  bool TurnsByWheel() const override { return true; }
  void TurnWheel(int steps) override { SetPosition(Position() + steps); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The position a scroll bar notification asks for, or the current one.
  int RequestedPosition(int scrollCode) const;
};

}  // namespace paxtrim::window
