/*
 * Reads values from an INI text and plans edits to it without changing the loaded bytes. The
 * constructor picks the encoding from the byte-order mark, and a Scanner over bytes or UTF-16
 * units then finds sections and key lines as offsets into that text. Writes are only queued:
 * ReadString looks through the queue before the text, and Pieces turns it into edits and puts the
 * new lines between slices of the original bytes. Because the text stays fixed after construction,
 * section spans can be cached in located_ across reads and writes. Offsets count code units, so
 * Pieces must scale them to bytes.
 */
#include "ini_file.h"

#include <algorithm>
#include <cstring>

namespace paxtrim {
namespace {

// Besides "not found", this marks a section in FindSections whose end has not been reached yet.
constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Folds ASCII letters only and does not depend on the locale, so a byte above 0x7F is left as it
// is.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Never inside a line: CR and LF end it.
template <typename Unit>
bool IsBlank(Unit c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1A;
}
template <typename Unit>
bool IsBreak(Unit c) {
  return c == '\r' || c == '\n';
}

// For names passed in by callers. Unlike Scanner::Trim it also strips CR and LF, which can occur
// in an argument but not within a scanned line.
std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || IsBreak(s.front()))) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || IsBreak(s.back()))) s.remove_suffix(1);
  return s;
}

// The decoded text of one file and the platform's reading of it.
template <typename Unit>
class Scanner {
 public:
  using View = std::basic_string_view<Unit>;

  // The start is the length of the byte-order mark in units: 3 for UTF-8, 1 for UTF-16, 0 without
  // one. Offsets still count from the beginning of the text, mark included.
  Scanner(View text, std::size_t start) : t_(text), start_(start) {}

  // From begin to textEnd is the whole line with its indentation but without its line end, so
  // replacing that range keeps the CR or LF that was there.
  struct KeyLine {
    std::size_t begin = 0, textEnd = 0;
    View text;  // trimmed
  };

  // The line ends at the first CR or LF.
  std::size_t LineEnd(std::size_t i) const {
    // memchr compares bytes, so it can serve only one-byte units; UTF-16 takes the loop below.
    if constexpr (sizeof(Unit) == 1) {
      if (i >= t_.size()) return t_.size();
      const Unit* p = t_.data() + i;
      std::size_t n = t_.size() - i;
      if (const void* lf = std::memchr(p, '\n', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(lf) - p);
      // Searches just the part before the LF, so the nearer of the two wins: in "k=1\r\n" the LF
      // gives 4 and the CR then lowers it to 3.
      if (const void* cr = std::memchr(p, '\r', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(cr) - p);
      return i + n;
    } else {
      while (i < t_.size() && !IsBreak(t_[i])) ++i;
      return i;
    }
  }

  // Past the line end at i; a run of CRs before an LF counts as one line end with it.
  std::size_t NextLine(std::size_t i) const {
    if (i >= t_.size()) return i;
    if (t_[i] == '\n') return i + 1;
    std::size_t j = i;
    while (j < t_.size() && t_[j] == '\r') ++j;
    // In "\r\r\nk" the run leads to an LF and the next line starts at 3. In "\r\rk" no LF follows,
    // so only the first CR is passed and the second ends an empty line of its own.
    return (j < t_.size() && t_[j] == '\n') ? j + 1 : i + 1;
  }

  static View Trim(View s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
  }

  // A name ends at a NUL.
  static View Cut(View s) {
    // Callers trim before they cut, so blanks just before a NUL remain part of the name or value.
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == 0) return s.substr(0, i);
    return s;
  }

  static bool SameName(View name, std::string_view ascii) {
    if (name.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const auto c = static_cast<std::uint32_t>(name[i]);
      // The range check must come before the cast to char: U+016B would otherwise shrink to 0x6B
      // and match "k". It also means that a name with any character outside ASCII matches nothing,
      // not even itself.
      if (c > 0x7F || LowerAscii(static_cast<char>(c)) != LowerAscii(ascii[i])) return false;
    }
    return true;
  }

  // Within a line's trimmed text: a header runs from "[" to the last "]".
  static std::optional<View> HeaderName(View trimmed) {
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    // Searches backwards, so "[S] ; see [notes]" is named "S] ; see [notes". Reaching 0 means only
    // the opening bracket is left and the line is no header.
    std::size_t close = trimmed.size() - 1;
    while (close > 0 && trimmed[close] != ']') --close;
    if (close == 0) return std::nullopt;
    return Cut(Trim(trimmed.substr(1, close - 1)));
  }

  // The first section of each name, in one pass over the text.
  void FindSections(const std::vector<std::string_view>& names,
                    std::vector<std::optional<IniFile::SectionSpan>>& found) const {
    // Entries stay parallel to the names asked; one that is still empty at the end means the
    // section does not exist.
    found.assign(names.size(), std::nullopt);
    std::size_t missing = names.size(), open = 0;
    std::string firsts;  // the first letters of the names asked, in both cases
    for (std::string_view n : names)
      if (!n.empty()) firsts += LowerAscii(n[0]), firsts += UpperAscii(n[0]);
    std::size_t pos = start_;
    // Goes on after the last name is found until that section's end is known too, which takes one
    // more header or the end of the text.
    while (missing > 0 || open > 0) {
      const std::size_t b = FindBracket(pos);
      if (b == npos) break;
      pos = b + 1;
      // Steps back over indentation, since a header may be indented. The bracket counts only if a
      // line break or the start of the text comes before it, so "k=[x]" is passed over.
      std::size_t lineStart = b;
      while (lineStart > start_ && IsBlank(t_[lineStart - 1])) --lineStart;
      if (lineStart > start_ && !IsBreak(t_[lineStart - 1])) continue;
      // Most headers are told apart by their first letter; only one that ends a section found
      // needs reading whole.
      if (open == 0) {
        std::size_t c = b + 1;
        while (c < t_.size() && IsBlank(t_[c])) ++c;
        if (c == t_.size() || t_[c] > 0x7F || firsts.find(static_cast<char>(t_[c])) == std::string::npos) continue;
      }
      const std::size_t end = LineEnd(b);
      pos = end;
      const auto name = HeaderName(Trim(t_.substr(b, end - b)));
      if (!name) continue;
      // Any header ends the section that is open, including one not asked for or a repeat of the
      // same name. This must come before the match below, or a section just found would be closed
      // at its own header.
      for (auto& f : found)
        if (f && f->end == npos) f->end = lineStart, --open;
      for (std::size_t n = 0; n < names.size(); ++n)
        if (!found[n] && SameName(*name, names[n])) {
          found[n] = IniFile::SectionSpan{lineStart, NextLine(end), npos};
          --missing, ++open;
        }
    }
    // No header came after these, so they run to the end of the text.
    for (auto& f : found)
      if (f && f->end == npos) f->end = t_.size();
  }

  // The first line of each key in the section, in one pass; insertAt is just past the section's
  // last line that is not blank.
  template <typename Keys>
  std::vector<std::optional<KeyLine>> FindKeys(const IniFile::SectionSpan& s, const Keys& keys,
                                               std::size_t* insertAt) const {
    std::vector<std::optional<KeyLine>> found(keys.size());
    std::size_t missing = keys.size();
    // A section without any lines of its own takes new keys directly below its header.
    if (insertAt) *insertAt = s.body;
    // With insertAt the scan must reach the section's end to find its last filled line; without it
    // the scan stops once all keys are found.
    for (std::size_t i = s.body; i < s.end && (missing > 0 || insertAt);) {
      const std::size_t end = LineEnd(i), next = NextLine(end);
      const View text = Trim(t_.substr(i, end - i));
      if (!text.empty()) {
        if (missing > 0) {
          // Without an equals sign find gives npos and the whole line becomes the name. A bare "k"
          // therefore claims the key k and hides a later "k=2".
          const View name = Cut(Trim(text.substr(0, text.find('='))));
          for (std::size_t k = 0; k < keys.size(); ++k)
            if (!found[k] && SameName(name, KeyName(keys[k]))) found[k] = KeyLine{i, end, text}, --missing;
        }
        // Comments and unknown lines count as filled, so new keys go below them but above the
        // blank lines that separate the next section.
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
    // The length check keeps a lone quote, which would otherwise match itself as both ends. What
    // was inside the quotes is not trimmed again, so blanks there survive.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v.substr(0, IniFile::kMaxValueLength);
  }

  // The line end the file uses first; CRLF for a file without one.
  std::string_view Eol() const {
    const std::size_t i = LineEnd(start_);
    // At a CR, NextLine moves more than one unit only if an LF closes the run, which tells CR LF
    // from a lone CR.
    if (i == t_.size() || t_[i] == '\n') return i == t_.size() ? "\r\n" : "\n";
    return NextLine(i) > i + 1 ? "\r\n" : "\r";
  }

  bool EndsOpen() const { return t_.size() > start_ && !IsBreak(t_.back()); }

  // Whether the last line of the text is blank (an empty text counts as one).
  bool EndsWithBlankLine() const {
    std::size_t p = t_.size();
    if (p == start_) return true;
    if (!IsBreak(t_[p - 1])) return false;
    // Steps back over the last line end as a whole. For "a\r\n" this leaves p just after the "a",
    // so the last line is not blank; for "a\n\n" another break comes before p, so it is.
    if (t_[--p] == '\n')
      while (p > start_ && t_[p - 1] == '\r') --p;
    while (p > start_ && IsBlank(t_[p - 1])) --p;
    return p == start_ || IsBreak(t_[p - 1]);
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

// Expects a code point that is no surrogate; ToBytes sees to that. For example 0xE9 gives 0xC3
// 0xA9: the top bits 3 go into the first byte and the low six, 0x29, into the second.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToBytes(std::string_view v) { return std::string(v); }

// A lone surrogate becomes U+FFFD.
std::string ToBytes(std::u16string_view v) {
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::uint32_t c = v[i];
    // Joins a high and a low surrogate and consumes both: 0xD83D 0xDE00 becomes 0x10000 + 0xF400 +
    // 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < v.size() && v[i + 1] >= 0xDC00 && v[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (v[++i] - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    AppendUtf8(out, c);
  }
  return out;
}

template <typename Unit>
std::string ReadValue(const Scanner<Unit>& scan, const std::optional<IniFile::SectionSpan>& section,
                      std::string_view key, std::string_view defaultValue) {
  if (!section) return std::string(defaultValue);
  const auto line = scan.FindKeys(*section, std::vector<std::string_view>{key}, nullptr).front();
  // A missing section, a missing key and a key without an equals sign all lead to the default,
  // whereas "k=" gives an empty string.
  const auto value = line ? Scanner<Unit>::ValueOf(line->text) : std::nullopt;
  return value ? ToBytes(*value) : std::string(defaultValue);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Borrows the scanner's comparison so that the section cache, the queued writes and the text
// itself agree on which names are equal.
bool SameAscii(std::string_view a, std::string_view b) { return Scanner<char>::SameName(a, b); }

}  // namespace

// Blanks may lead the number but not follow it: the reader has already trimmed the value, so
// blanks at its end were inside quotes.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  std::size_t hexStart = npos;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    hexStart = 2;
  else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
    hexStart = 1;

  if (hexStart != npos) {
    // A prefix without digits, such as "0x" or "$", is no number.
    if (text.size() == hexStart) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = hexStart; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // Hex covers all 32 bits and wraps into the signed range: "0xFFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

IniFile::IniFile(std::string bytes) : bytes_(std::move(bytes)) {
  // Must view the member and not the parameter, which has been moved from.
  const std::string_view b = bytes_;
  if (b.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    encoding_ = IniEncoding::kUtf8;
    start_ = kUtf8Bom.size();
  } else if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF'))) {
    encoding_ = b[0] == '\xFF' ? IniEncoding::kUtf16Le : IniEncoding::kUtf16Be;
    // The mark is a single unit once decoded, though it takes two bytes in the file.
    start_ = 1;
    // Position of the low byte within each pair. In big-endian text the bytes 00 5B give 0x5B,
    // which is "[".
    const int low = encoding_ == IniEncoding::kUtf16Le ? 0 : 1;
    // A last odd byte reads as a character of its own, one that is never a blank or a sign.
    units_.assign((b.size() + 1) / 2, u'\xFFFD');
    for (std::size_t i = 0; i < b.size() / 2; ++i)
      units_[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i + low]) |
                                        static_cast<unsigned char>(b[2 * i + 1 - low]) << 8);
  }
}

bool IniFile::Editable() const {
  const bool utf16 = encoding_ == IniEncoding::kUtf16Le || encoding_ == IniEncoding::kUtf16Be;
  // An odd last byte takes up a whole unit in units_, so an offset at the end, doubled, would lie
  // one byte beyond bytes_. Pieces does not check this; the caller has to ask first.
  return !utf16 || bytes_.size() % 2 == 0;
}

void IniFile::LocateAll(const std::vector<std::string_view>& names) const {
  std::vector<std::optional<SectionSpan>> found;
  // Empty units_ stands for "not UTF-16" throughout the class. That holds because a UTF-16 file
  // has at least the unit of its mark.
  if (units_.empty())
    Scanner<char>(bytes_, start_).FindSections(names, found);
  else
    Scanner<char16_t>(units_, start_).FindSections(names, found);
  for (std::size_t i = 0; i < names.size(); ++i) located_.emplace_back(std::string(names[i]), found[i]);
}

// The reference points into located_ and lasts only until the next LocateAll, which may move the
// vector. A section that was not found is cached as well, so asking again needs no new scan.
const std::optional<IniFile::SectionSpan>& IniFile::Locate(std::string_view section) const {
  section = TrimAscii(section);
  for (const auto& [name, span] : located_)
    if (SameAscii(name, section)) return span;
  LocateAll({section});
  return located_.back().second;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  key = TrimAscii(key);
  // Newest first, so the last write to a key is the one read.
  for (auto w = writes_.rbegin(); w != writes_.rend(); ++w)
    if (SameAscii(w->section, TrimAscii(section)) && SameAscii(w->key, key)) {
      const std::string line = w->key + "=" + w->value;
      // Runs the queued value through the same rules as file text, so a written "\"170\"" already
      // reads as 170, just as it would from the saved file.
      return std::string(Scanner<char>::ValueOf(Scanner<char>::Trim(line)).value_or(defaultValue));
    }
  const auto& span = Locate(section);
  if (units_.empty()) return ReadValue(Scanner<char>(bytes_, start_), span, key, defaultValue);
  return ReadValue(Scanner<char16_t>(units_, start_), span, key, defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  // An empty string does not parse, so a missing key, an empty value and malformed text all end in
  // the default.
  return ParseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  encoded_.clear();  // the pieces handed out so far end with this write
  // Only queued; the sections are looked up and the lines laid out when Pieces runs.
  writes_.push_back({std::string(TrimAscii(section)), std::string(TrimAscii(key)), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  // Takes 64 bits, but ReadInteger accepts 32: 3000000000 is written in full and reads back as the
  // default.
  WriteString(section, key, std::to_string(value));
}

std::string_view IniFile::Encode(std::string_view ascii) const {
  // The text is stored in a deque because appending to one leaves the earlier strings in place,
  // and the views already handed out point into them.
  if (units_.empty()) return encoded_.emplace_back(ascii);
  std::string& out = encoded_.emplace_back();
  out.reserve(ascii.size() * 2);
  const bool le = encoding_ == IniEncoding::kUtf16Le;
  for (const char c : ascii) {
    const char pair[2] = {le ? c : '\0', le ? '\0' : c};
    out.append(pair, 2);
  }
  return out;
}

namespace {

// Equal begin and end make a pure insertion.
struct Edit {
  std::size_t begin, end;  // code units replaced
  std::string text;        // ASCII, encoded on output
};

// The edits that carry out the writes, in text order.
template <typename Unit>
std::vector<Edit> PlanEdits(const Scanner<Unit>& scan, const std::vector<std::string_view>& sections,
                            const std::vector<std::optional<IniFile::SectionSpan>>& spans,
                            const std::vector<std::vector<std::pair<std::string_view, std::string_view>>>& keys) {
  const std::string eol(scan.Eol());
  std::vector<Edit> edits;
  bool endTouched = false;
  std::string added;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (!spans[s]) continue;
    std::string lines;
    std::size_t insertAt = 0;
    const auto found = scan.FindKeys(*spans[s], keys[s], &insertAt);
    for (std::size_t k = 0; k < keys[s].size(); ++k) {
      const std::string line = std::string(keys[s][k].first) + "=" + std::string(keys[s][k].second);
      // The new line replaces the first line of that key, indentation and trailing comment
      // included; later duplicates stay untouched.
      if (found[k])
        edits.push_back({found[k]->begin, found[k]->textEnd, line});
      else
        lines += line + eol;
    }
    if (lines.empty()) continue;
    // If the text lacks a final line end, one must go first: adding j=2 to "[S]\nk=1" inserts
    // "\nj=2\n", as the new key would otherwise be glued to k=1.
    const bool open = insertAt == scan.Size() && scan.EndsOpen();
    if (insertAt == scan.Size()) endTouched = true;
    edits.push_back({insertAt, insertAt, (open ? eol : "") + lines});
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (spans[s]) continue;
    const bool first = added.empty();
    // Sets a blank line before each new section unless the text already ends with one. If keys
    // were just added at the end, the answer for the old text no longer applies and a line end is
    // needed anyway.
    if (!first || endTouched || !scan.EndsWithBlankLine()) added += eol;
    // An open last line needs two line ends, one to close it and one for the blank line.
    if (first && scan.EndsOpen() && !endTouched) added += eol;
    added += "[" + std::string(sections[s]) + "]" + eol;
    for (const auto& [key, value] : keys[s]) added += std::string(key) + "=" + std::string(value) + eol;
  }
  if (!added.empty()) edits.push_back({scan.Size(), scan.Size(), added});
  // The sort must be stable: keys added to the last section and the new sections can share the
  // offset at the end of the text, and the keys have to stay first.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  return edits;
}

}  // namespace

std::vector<std::string_view> IniFile::Pieces() const {
  // The writes by section and key, each key once with its last value, in the order first written.
  std::vector<std::string_view> sections;
  std::vector<std::vector<std::pair<std::string_view, std::string_view>>> keys;
  for (const Write& w : writes_) {
    std::size_t s = 0;
    while (s < sections.size() && !SameAscii(sections[s], w.section)) ++s;
    if (s == sections.size()) sections.push_back(w.section), keys.emplace_back();
    // A repeated key keeps its first position and takes the latest value, so each key yields a
    // single edit.
    auto k = std::find_if(keys[s].begin(), keys[s].end(), [&](const auto& kv) { return SameAscii(kv.first, w.key); });
    if (k == keys[s].end())
      keys[s].emplace_back(w.key, w.value);
    else
      k->second = w.value;
  }

  std::vector<std::string_view> toLocate;
  // Collects the sections not cached yet, so that one pass over the text finds them together
  // instead of one pass for each.
  for (std::string_view s : sections) {
    bool known = false;
    for (const auto& [name, span] : located_) known = known || SameAscii(name, s);
    if (!known) toLocate.push_back(s);
  }
  if (!toLocate.empty()) LocateAll(toLocate);
  std::vector<std::optional<SectionSpan>> spans;
  // Copies the spans, since a reference from Locate need not survive the next call.
  for (std::string_view s : sections) spans.push_back(Locate(s));

  const std::vector<Edit> edits = units_.empty()
                                      ? PlanEdits(Scanner<char>(bytes_, start_), sections, spans, keys)
                                      : PlanEdits(Scanner<char16_t>(units_, start_), sections, spans, keys);
  const std::size_t unit = units_.empty() ? 1 : 2;
  std::vector<std::string_view> pieces;
  // Each edit gives at most two pieces, the slice before it and its text, and one slice may follow
  // the last.
  pieces.reserve(2 * edits.size() + 1);
  const std::string_view all = bytes_;
  std::size_t done = 0;  // in bytes
  for (const Edit& e : edits) {
    // Slices begin at byte 0, so the byte-order mark is carried over with the first one. Empty
    // slices are left out.
    if (e.begin * unit > done) pieces.push_back(all.substr(done, e.begin * unit - done));
    pieces.push_back(Encode(e.text));
    done = std::max(done, e.end * unit);
  }
  if (done < all.size()) pieces.push_back(all.substr(done));
  return pieces;
}

std::string IniFile::Text() const {
  std::string out;
  for (std::string_view p : Pieces()) out.append(p);
  return out;
}

}  // namespace paxtrim
