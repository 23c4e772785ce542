// An INI file such as Aircraft.cfg with the writes made to it so far, edited losslessly
// (ini_edit.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ini_edit.h"
#include "ini_scanner.h"

namespace paxtrim {

class IniFile {
 public:
  explicit IniFile(std::string bytes = {}, const AnsiCodePage& codePage = {}) : original_(std::move(bytes), codePage) {}

  // Names and values are ASCII.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);

  IniEncoding Encoding() const { return original_.Encoding(); }
  bool Editable() const { return original_.Editable(); }

  // The file with every write so far; later writes do not change it.
  IniEdit Edit() const { return IniEdit(original_, writes_); }
  std::string Text() const { return Edit().Text(); }

 private:
  IniText original_;
  std::vector<IniWrite> writes_;
};

}  // namespace paxtrim
