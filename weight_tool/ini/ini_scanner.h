// An INI text such as Aircraft.cfg read the way the Windows private-profile reader reads it:
// every CR and every LF ends a line; blanks, tabs, CR, LF, form feed, vertical tab and Ctrl-Z
// around names and values do not count; a header name runs to the last "]" of its line; names
// end at a NUL byte; only the first section of a name is read, and in it only the first key of
// a name. Files with a UTF-16 byte-order mark are read in UTF-16 of their byte order; any other
// file as bytes, each character of two bytes of the ANSI code page one character.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini_code_page.h"
#include "ini_encoding.h"

namespace paxtrim {

inline constexpr std::size_t kMaxIniValueLength = 2047;

// Never inside a line: CR and LF end it.
template <typename Unit>
bool IsIniBlank(Unit c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1A;
}
template <typename Unit>
bool IsIniBreak(Unit c) {
  return c == '\r' || c == '\n';
}

// A name as a caller gives it: line ends count as blanks too.
std::string_view TrimAscii(std::string_view s);
// Names compared as the platform compares them: ASCII letters in either case.
bool SameAscii(std::string_view a, std::string_view b);

// Where a section lies, in code units of the decoded text.
struct SectionSpan {
  std::size_t body = 0;  // just past the header's line end
  std::size_t end = 0;   // start of the next header line, or the end of the text
};

// The platform's reading of one decoded text, of single bytes (char) or of UTF-16 (char16_t);
// ini_scanner.cpp holds it for both. start is the byte-order mark's length. Single bytes come with
// the second byte of each character of two masked (MaskSecondBytes); endsInLeadByte, where the
// last byte is a lead byte alone.
template <typename Unit>
class IniScanner {
 public:
  using View = std::basic_string_view<Unit>;

  IniScanner(View text, std::size_t start, bool endsInLeadByte = false)
      : t_(text), start_(start), endsInLeadByte_(endsInLeadByte) {}

  struct KeyLine {
    std::size_t begin = 0, textEnd = 0;
    View text;  // trimmed
  };

  // The first section of each name, in one pass over the text. The platform finds no section by
  // an empty name, though "[]" is a header.
  std::vector<std::optional<SectionSpan>> FindSections(const std::vector<std::string_view>& names) const;

  // The first line of each key in the section, in one pass; insertAt, where given, is just past
  // the section's last line that is not blank.
  std::vector<std::optional<KeyLine>> FindKeys(const SectionSpan& s, const std::vector<std::string_view>& keys,
                                               std::size_t* insertAt) const;

  // The line end the file uses first; CRLF for a file without one.
  std::string_view Eol() const;
  // Whether the last line has no line end.
  bool EndsOpen() const;
  // Whether the first byte written after the text would join its last one as one character.
  bool EndsInLeadByte() const { return endsInLeadByte_; }
  // Whether the last line of the text is blank, with or without its line end (an empty text
  // counts as one).
  bool EndsWithBlankLine() const;
  // Whether a CR comes just before i; whether a line end that takes a CR before it in (an LF,
  // or CRs and an LF) starts at i.
  bool CrBefore(std::size_t i) const;
  bool TakesCrAt(std::size_t i) const;

  std::size_t Size() const { return t_.size(); }

 private:
  View t_;
  std::size_t start_;
  bool endsInLeadByte_;
};

extern template class IniScanner<char>;
extern template class IniScanner<char16_t>;

// A file's bytes, decoded, and the platform's reading of them under an ANSI code page. Never
// changes once made.
class IniText {
 public:
  explicit IniText(std::string bytes = {}, const AnsiCodePage& codePage = {});

  IniEncoding Encoding() const { return encoding_; }
  bool Editable() const { return WholeUnits(*bytes_, encoding_); }

  // The values of one section's keys, read in one pass: trimmed, one pair of surrounding quotes
  // removed, at most kMaxIniValueLength characters; UTF-8 for a file in UTF-8 or UTF-16, the
  // file's own bytes otherwise. nullopt where the key or its "=" is missing.
  std::vector<std::optional<std::string>> ReadValues(std::string_view section,
                                                     const std::vector<std::string_view>& keys) const;

  // Shared with the edits made of this text, which may outlive it.
  const std::shared_ptr<const std::string>& Bytes() const { return bytes_; }
  std::size_t UnitBytes() const { return IsUtf16(encoding_) ? 2 : 1; }

  // Calls scan with the scanner of this text's code units: the edit's way in.
  template <typename Scan>
  auto Scanned(Scan scan) const {
    if (IsUtf16(encoding_)) return scan(IniScanner<char16_t>(units_, start_));
    if (masked_) return scan(IniScanner<char>(*masked_, start_, endsInLeadByte_));
    return scan(IniScanner<char>(*bytes_, start_));
  }

 private:
  // The file's own bytes of a part of the text scanned.
  std::string_view Unmasked(std::string_view scanned) const;
  std::u16string_view Unmasked(std::u16string_view scanned) const { return scanned; }

  std::shared_ptr<const std::string> bytes_;
  IniEncoding encoding_;
  std::size_t start_;
  std::u16string units_;               // UTF-16 files only
  std::optional<std::string> masked_;  // single bytes in a code page of double bytes only
  bool endsInLeadByte_ = false;
};

}  // namespace paxtrim
