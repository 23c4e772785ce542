// The marks of the centre of gravity on the cabin's top view: the symbol of a centre of gravity, a
// circle in quarters, drawn at the window's scale over the picture and the seats, and under the
// labels. Clicks go through it to the seat below.
#pragma once

#include <windows.h>

#include <optional>

#include "control.h"

namespace paxtrim::window {

class WinBalanceMark : public Control, public BalanceMark {
 public:
  WinBalanceMark(const layout::Place& place, const ControlParent& parent);
  static void Register(HINSTANCE instance);

  void MoveTo(const std::optional<CabinPoint>& at) override;
  void File(ControlRoles& roles) override;

 private:
  void UseScale(WindowScale& scale) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc) const;

  int dpi_;
  std::optional<CabinPoint> at_;
};

// The colours of the load's mark; the empty aircraft's is fainter.
inline constexpr COLORREF kCentreMarkColour = RGB(255, 200, 0);
inline constexpr COLORREF kEmptyCentreMarkColour = RGB(128, 128, 128);

}  // namespace paxtrim::window
