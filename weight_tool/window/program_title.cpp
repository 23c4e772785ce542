/*
 * Derives a title from a module path, dropping the folders first so that their dots cannot end the
 * name.
 */
#include "program_title.h"

#include <cctype>

namespace paxtrim {

std::string ProgramTitle(const std::string& modulePath) {
  const auto slash = modulePath.find_last_of("\\/:");
  std::string title = modulePath.substr(slash == std::string::npos ? 0 : slash + 1);
  title = title.substr(0, title.find('.'));
  for (std::size_t i = 1; i < title.size(); ++i) {
    // std::tolower must not be given a negative char, hence the cast.
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

}  // namespace paxtrim
