// The form's controls over real child windows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "form_controls.h"

namespace paxtrim::window {

class WinLabel : public Label {
 public:
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  HWND Window() const { return hwnd_; }
  void SetCaption(const std::string& caption) override;

 private:
  HWND hwnd_ = nullptr;
};

class WinSeatToggle : public SeatToggle {
 public:
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  bool Checked() const override;
  void SetChecked(bool checked) override;

 private:
  HWND hwnd_ = nullptr;
};

// A horizontal scroll bar control; the change event runs inside SetPosition.
class WinBaggageSlider : public BaggageSlider {
 public:
  void Attach(HWND hwnd, std::function<void()> changed);
  int Position() const override;
  void SetPosition(int position) override;

  // The position a scroll bar notification asks for, or the current one.
  int RequestedPosition(int scrollCode) const;

 private:
  HWND hwnd_ = nullptr;
  std::function<void()> changed_;
};

}  // namespace paxtrim::window
