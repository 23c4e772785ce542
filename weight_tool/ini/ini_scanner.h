// An INI text such as Aircraft.cfg read the way the Windows private-profile reader reads it:
// every CR and every LF ends a line; blanks, tabs, CR, LF, form feed, vertical tab and Ctrl-Z
// around names and values do not count; a header name runs to the last "]" of its line; names
// end at a NUL byte; only the first section of a name is read, and in it only the first key of
// a name. Files with a UTF-16 byte-order mark are read in UTF-16 of their byte order; any other
// file as single-byte text.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A name as a caller gives it: line ends count as blanks too.
inline std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (IsIniBlank(s.front()) || IsIniBreak(s.front()))) s.remove_prefix(1);
  while (!s.empty() && (IsIniBlank(s.back()) || IsIniBreak(s.back()))) s.remove_suffix(1);
  return s;
}

// Where a section lies, in code units of the decoded text.
struct SectionSpan {
  std::size_t body = 0;    // just past the header's line end
  std::size_t end = 0;     // start of the next header line, or the end of the text
};

// The platform's reading of one decoded text; start is the byte-order mark's length.
template <typename Unit>
class IniScanner {
 public:
  using View = std::basic_string_view<Unit>;
  static constexpr std::size_t npos = View::npos;

  IniScanner(View text, std::size_t start) : t_(text), start_(start) {}

  struct KeyLine {
    std::size_t begin = 0, textEnd = 0;
    View text;  // trimmed
  };

  // The line ends at the first CR or LF.
  std::size_t LineEnd(std::size_t i) const {
    if constexpr (sizeof(Unit) == 1) {
      if (i >= t_.size()) return t_.size();
      const Unit* p = t_.data() + i;
      std::size_t n = t_.size() - i;
      if (const void* lf = std::memchr(p, '\n', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(lf) - p);
      if (const void* cr = std::memchr(p, '\r', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(cr) - p);
      return i + n;
    } else {
      while (i < t_.size() && !IsIniBreak(t_[i])) ++i;
      return i;
    }
  }

  // Past the line end at i; a run of CRs before an LF counts as one line end with it.
  std::size_t NextLine(std::size_t i) const {
    if (i >= t_.size()) return i;
    if (t_[i] == '\n') return i + 1;
    std::size_t j = i;
    while (j < t_.size() && t_[j] == '\r') ++j;
    return (j < t_.size() && t_[j] == '\n') ? j + 1 : i + 1;
  }

  static View Trim(View s) {
    while (!s.empty() && IsIniBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsIniBlank(s.back())) s.remove_suffix(1);
    return s;
  }

  // A name ends at a NUL.
  static View Cut(View s) {
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == 0) return s.substr(0, i);
    return s;
  }

  static bool SameName(View name, std::string_view ascii) {
    if (name.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const auto c = static_cast<std::uint32_t>(name[i]);
      if (c > 0x7F || LowerAscii(static_cast<char>(c)) != LowerAscii(ascii[i])) return false;
    }
    return true;
  }

  // Within a line's trimmed text: a header runs from "[" to the last "]".
  static std::optional<View> HeaderName(View trimmed) {
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    std::size_t close = trimmed.size() - 1;
    while (close > 0 && trimmed[close] != ']') --close;
    if (close == 0) return std::nullopt;
    return Cut(Trim(trimmed.substr(1, close - 1)));
  }

  // The first section of each name, in one pass over the text. The platform finds no section by
  // an empty name, though "[]" is a header.
  std::vector<std::optional<SectionSpan>> FindSections(const std::vector<std::string_view>& names) const {
    std::vector<std::optional<SectionSpan>> found(names.size());
    std::size_t missing = 0, open = 0;
    std::string firsts;  // the first letters of the names asked, in both cases
    for (std::string_view n : names)
      if (!n.empty()) firsts += LowerAscii(n[0]), firsts += UpperAscii(n[0]), ++missing;
    std::size_t pos = start_;
    while (missing > 0 || open > 0) {
      const std::size_t b = FindBracket(pos);
      if (b == npos) break;
      pos = b + 1;
      std::size_t lineStart = b;
      while (lineStart > start_ && IsIniBlank(t_[lineStart - 1])) --lineStart;
      if (lineStart > start_ && !IsIniBreak(t_[lineStart - 1])) continue;
      // Most headers are told apart by their first letter; only one that ends a section found
      // needs reading whole.
      if (open == 0) {
        std::size_t c = b + 1;
        while (c < t_.size() && IsIniBlank(t_[c])) ++c;
        if (c == t_.size() || t_[c] > 0x7F || firsts.find(static_cast<char>(t_[c])) == std::string::npos) continue;
      }
      const std::size_t end = LineEnd(b);
      pos = end;
      const auto name = HeaderName(Trim(t_.substr(b, end - b)));
      if (!name) continue;
      for (auto& f : found)
        if (f && f->end == npos) f->end = lineStart, --open;
      for (std::size_t n = 0; n < names.size(); ++n)
        if (!found[n] && !names[n].empty() && SameName(*name, names[n])) {
          found[n] = SectionSpan{NextLine(end), npos};
          --missing, ++open;
        }
    }
    for (auto& f : found)
      if (f && f->end == npos) f->end = t_.size();
    return found;
  }

  // The first line of each key in the section, in one pass; insertAt is just past the section's
  // last line that is not blank.
  template <typename Keys>
  std::vector<std::optional<KeyLine>> FindKeys(const SectionSpan& s, const Keys& keys, std::size_t* insertAt) const {
    std::vector<std::optional<KeyLine>> found(keys.size());
    std::size_t missing = keys.size();
    if (insertAt) *insertAt = s.body;
    for (std::size_t i = s.body; i < s.end && (missing > 0 || insertAt);) {
      const std::size_t end = LineEnd(i), next = NextLine(end);
      const View text = Trim(t_.substr(i, end - i));
      if (!text.empty()) {
        if (missing > 0) {
          const View name = Cut(Trim(text.substr(0, text.find('='))));
          for (std::size_t k = 0; k < keys.size(); ++k)
            if (!found[k] && SameName(name, KeyName(keys[k]))) found[k] = KeyLine{i, end, text}, --missing;
        }
        if (insertAt) *insertAt = next;
      }
      i = next;
    }
    return found;
  }

  // The value as read: trimmed, cut at a NUL, one pair of quotes removed; none without "=".
  static std::optional<View> ValueOf(View line) {
    const std::size_t eq = line.find('=');
    if (eq == npos) return std::nullopt;
    View v = Cut(Trim(line.substr(eq + 1)));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v.substr(0, kMaxIniValueLength);
  }

  // The line end the file uses first; CRLF for a file without one.
  std::string_view Eol() const {
    const std::size_t i = LineEnd(start_);
    if (i == t_.size() || t_[i] == '\n') return i == t_.size() ? "\r\n" : "\n";
    return NextLine(i) > i + 1 ? "\r\n" : "\r";
  }

  bool EndsOpen() const { return t_.size() > start_ && !IsIniBreak(t_.back()); }

  // Whether the last line of the text is blank (an empty text counts as one).
  bool EndsWithBlankLine() const {
    std::size_t p = t_.size();
    if (p == start_) return true;
    if (!IsIniBreak(t_[p - 1])) return false;
    if (t_[--p] == '\n')
      while (p > start_ && t_[p - 1] == '\r') --p;
    while (p > start_ && IsIniBlank(t_[p - 1])) --p;
    return p == start_ || IsIniBreak(t_[p - 1]);
  }

  std::size_t Size() const { return t_.size(); }

 private:
  static std::string_view KeyName(std::string_view key) { return key; }
  static std::string_view KeyName(const std::pair<std::string_view, std::string_view>& kv) { return kv.first; }

  std::size_t FindBracket(std::size_t pos) const {
    if constexpr (sizeof(Unit) == 1) {
      const void* p = pos < t_.size() ? std::memchr(t_.data() + pos, '[', t_.size() - pos) : nullptr;
      return p ? static_cast<std::size_t>(static_cast<const Unit*>(p) - t_.data()) : npos;
    } else {
      return t_.find(Unit('['), pos);
    }
  }

  View t_;
  std::size_t start_;
};

inline bool SameAscii(std::string_view a, std::string_view b) { return IniScanner<char>::SameName(a, b); }

// A file's bytes, decoded, and the platform's reading of them. Never changes once made.
class IniText {
 public:
  explicit IniText(std::string bytes = {});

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

  // Calls scan with the scanner of this text's code units.
  template <typename Scan>
  auto Scanned(Scan scan) const {
    if (IsUtf16(encoding_)) return scan(IniScanner<char16_t>(units_, start_));
    return scan(IniScanner<char>(*bytes_, start_));
  }

 private:
  std::shared_ptr<const std::string> bytes_;
  IniEncoding encoding_;
  std::size_t start_;
  std::u16string units_;  // UTF-16 files only
};

}  // namespace paxtrim
