/*
 * Runs an event handler and shows the message of a std::exception it throws in an error box.
 */
#include "form_controls.h"

#include <exception>

namespace paxtrim {

void RunEventHandler(Desktop& desktop, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    desktop.ShowErrorBox(std::string(error.what()) + ".");
  }
}

}  // namespace paxtrim
