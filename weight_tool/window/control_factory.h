// The factory of the window's controls, above the control base and its kinds.
#pragma once

#include <memory>

#include "control.h"

namespace paxtrim::window {

// The control of a row of the layout table, made by the factory of its kind; null for a panel or a
// picture, which the window paints itself.
std::unique_ptr<Control> MakeControl(const layout::Place& place, const ControlParent& parent);

}  // namespace paxtrim::window
