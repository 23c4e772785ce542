/*
 * Picks the control class for a row of the layout table by the row's kind and hands the new object
 * to the caller, who owns it.
 */
#include "control_factory.h"

#include "balance_mark.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "system_controls.h"
#include "text_label.h"

namespace paxtrim::window {

// The control keeps a reference to place, not a copy, so the row must outlive it.
std::unique_ptr<Control> MakeControl(const layout::Place& place, const ControlParent& parent) {
  switch (place.kind) {
    case layout::Kind::kLabel:
      return std::make_unique<WinTextLabel>(place, parent);
    case layout::Kind::kShadowLabel:
      return std::make_unique<WinShadowLabel>(place, parent);
    case layout::Kind::kSeatToggle:
      return std::make_unique<WinSeatToggle>(place, parent);
    case layout::Kind::kSlider:
      return std::make_unique<WinBaggageSlider>(place, parent);
    case layout::Kind::kGroupBox:
      return std::make_unique<WinGroupBox>(place, parent);
    case layout::Kind::kButton:
      return std::make_unique<WinButton>(place, parent);
    case layout::Kind::kMark:
      return std::make_unique<WinBalanceMark>(place, parent);
    // The null that follows makes MainWindow::CreateControls skip the row.
    case layout::Kind::kPanel:
    case layout::Kind::kPicture:
      break;
  }
  return nullptr;
}

}  // namespace paxtrim::window
