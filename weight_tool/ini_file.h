// Lossless reading and editing of an INI text such as Aircraft.cfg, read the way the
// Windows private-profile reader reads it: every CR and every LF ends a line; blanks, tabs,
// CR, LF, form feed, vertical tab and Ctrl-Z around names and values do not count; a header
// name runs to the last "]" of its line; names end at a NUL byte; only the first section of a
// name is read, and in it only the first key of a name. Every byte of every line that is not
// written stays as it was. Files with a UTF-16 byte-order mark are read and written in
// UTF-16 of their byte order; any other file as single-byte text.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paxtrim {

enum class IniEncoding { kSingleByte, kUtf8, kUtf16Le, kUtf16Be };

class IniFile {
 public:
  explicit IniFile(std::string bytes = {});

  // Trimmed, one pair of surrounding quotes removed, at most 2047 characters; UTF-8 for a
  // file in UTF-8 or UTF-16, the file's own bytes otherwise.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  // Takes effect in Pieces() and Text(); names and values are ASCII.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);

  IniEncoding Encoding() const { return encoding_; }
  // False for a file that cannot be written back without damage: UTF-16 of odd length.
  bool Editable() const;

  // The edited file as byte runs to write one after another: the original bytes between the
  // edits and the new lines. Valid while this object lives and is not written to.
  std::vector<std::string_view> Pieces() const;
  std::string Text() const;

  static constexpr std::size_t kMaxValueLength = 2047;

  // Where a section lies, in code units of the decoded text.
  struct SectionSpan {
    std::size_t header = 0;  // start of the header line
    std::size_t body = 0;    // just past the header's line end
    std::size_t end = 0;     // start of the next header line, or the end of the text
  };

 private:
  struct Write {
    std::string section, key, value;
  };

  const std::optional<SectionSpan>& Locate(std::string_view section) const;
  void LocateAll(const std::vector<std::string_view>& names) const;
  std::string_view Encode(std::string_view ascii) const;

  std::string bytes_;
  IniEncoding encoding_ = IniEncoding::kSingleByte;
  std::size_t start_ = 0;  // code units of the byte-order mark
  std::u16string units_;   // UTF-16 files only, in this machine's byte order
  std::vector<Write> writes_;
  // Sections looked up so far, by name as asked.
  mutable std::vector<std::pair<std::string, std::optional<SectionSpan>>> located_;
  mutable std::deque<std::string> encoded_;
};

// The integer forms Aircraft.cfg values are read in; nullopt for anything else.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace paxtrim
