// The seat toggle: a captionless check box that paints one picture per state.
#pragma once

#include <windows.h>

#include "control.h"

namespace paxtrim::window {

class ScalePictures;

// The window text is the seat's name, for screen readers; it is not drawn. The pictures of its
// set at the window's scale are pushed to it with the scale.
// Answers BM_GETCHECK and BM_SETCHECK; a click, Space or BM_CLICK flips the state, sends
// BN_CLICKED to the parent, which hands it back to raise the click event, then takes the focus.
// Space held down flips it once, not at each repeat. BM_SETCHECK notifies nobody. With the focus,
// it shows a focus mark unless the window's keyboard cues are hidden. To assistive technology it
// is a check box.
class WinSeatToggle : public Control, public SeatToggle {
 public:
  WinSeatToggle(const layout::Place& place, const ControlParent& parent);
  static void Register(HINSTANCE instance);

  bool Checked() const override;
  void SetChecked(bool checked) override;
  void JoinForm(FormControls& form) override { form.Put(Place().slot, this); }
  bool ShowsThroughLabels() const override { return true; }
  void KeyboardCuesChanged(WPARAM change) override;

 private:
  void UseScale(WindowScale& scale) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  void SetState(LRESULT state);
  void Redraw() const;
  bool ShowsFocusMark() const;
  HBITMAP StatePicture() const;
  void Draw(HDC dc, const RECT& client) const;
  void Click();

  ScalePictures* pictures_;  // the window's at its scale: the toggle draws those of its place's set
  LRESULT state_ = BST_UNCHECKED;
  bool pressed_ = false;
};

}  // namespace paxtrim::window
