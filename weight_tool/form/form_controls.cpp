#include "form_controls.h"

#include <exception>

#include "form_texts.h"

namespace paxtrim {

void RunEventHandler(Desktop& desktop, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    desktop.ShowErrorBox(texts::Formatted(texts::kErrorBoxFormat, error.what()));
  }
}

}  // namespace paxtrim
