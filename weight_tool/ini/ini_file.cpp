#include "ini_file.h"

#include "ini_integer.h"

namespace paxtrim {

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  key = TrimAscii(key);
  for (auto w = writes_.rbegin(); w != writes_.rend(); ++w)
    if (SameAscii(w->section, TrimAscii(section)) && SameAscii(w->key, key)) {
      const std::string line = w->key + "=" + w->value;
      return std::string(IniScanner<char>::ValueOf(IniScanner<char>::Trim(line)).value_or(defaultValue));
    }
  return original_.ReadValue(section, key).value_or(std::string(defaultValue));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
  return ParseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  writes_.push_back({std::string(TrimAscii(section)), std::string(TrimAscii(key)), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace paxtrim
