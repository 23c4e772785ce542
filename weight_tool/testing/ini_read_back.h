// Reading back what a test wrote or saved, through the program's one reading of a file,
// IniText::ReadValues.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ini_integer.h"
#include "ini_scanner.h"

namespace paxtrim {

// nullopt where the key or its "=" is missing.
inline std::optional<std::string> ReadValue(const IniText& text, std::string_view section, std::string_view key) {
  return text.ReadValues(section, {key}).front();
}

// A weight as the tool reads it; nullopt where missing or no number.
inline std::optional<std::int32_t> ReadInteger(const IniText& text, std::string_view section, std::string_view key) {
  const std::optional<std::string> value = ReadValue(text, section, key);
  return value ? ParseIniInteger(*value) : std::nullopt;
}

}  // namespace paxtrim
