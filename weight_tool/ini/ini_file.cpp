/*
 * Queues writes in call order, section and key trimmed and the value kept as given, for Edit to
 * apply.
 */
#include "ini_file.h"

namespace paxtrim {

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  writes_.push_back({std::string(TrimAscii(section)), std::string(TrimAscii(key)), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace paxtrim
