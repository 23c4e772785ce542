// The edit of an INI text that carries out a list of writes: each written key's first line
// replaced, missing keys added after their section's last line that is not blank, missing
// sections added at the end, in the file's first line end and its encoding. Every byte of every
// line that is not written stays as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ini_scanner.h"

namespace paxtrim {

// Names and values are ASCII; a later write of a key replaces an earlier one.
struct IniWrite {
  std::string section, key, value;
};

// The edited file. It owns its new lines and shares the original bytes, so it stays whole
// however long it outlives the text it was made from.
class IniEdit {
 public:
  IniEdit(const IniText& original, const std::vector<IniWrite>& writes);

  // Byte runs to write one after another: the original bytes between the edits and the new
  // lines. Views into this edit, valid while it lives.
  std::vector<std::string_view> Pieces() const;
  std::string Text() const;
  // The file's bytes before the edit.
  std::string_view Original() const { return *original_; }

 private:
  struct Run {
    bool added;  // from added_, else from the original
    std::size_t begin, size;
  };

  std::shared_ptr<const std::string> original_;
  std::string added_;  // every new line, encoded
  std::vector<Run> runs_;
};

}  // namespace paxtrim
