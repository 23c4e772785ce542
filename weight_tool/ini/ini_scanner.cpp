/*
 * Finds sections, keys and line ends in a decoded INI text and reads values out of it, with one
 * set of templates for bytes and UTF-16. IniText takes the file's bytes, tells the encoding, and
 * keeps the decoded or masked form that a scanner looks at. ReadValues then goes from FindSections
 * to FindKeys to ValueOf, which work on views into that text, and copies the values out at the
 * end. Positions count code units from the start of the text, the byte-order mark included.
 */
#include "ini_scanner.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace paxtrim {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

template <typename Unit>
using View = std::basic_string_view<Unit>;

// The line at i ends at the first CR or LF.
template <typename Unit>
std::size_t LineEnd(View<Unit> t, std::size_t i) {
  // The LF is sought first and bounds the search for a CR, so a file without CRs is not searched
  // to its end for each line.
  if constexpr (sizeof(Unit) == 1) {
    if (i >= t.size()) return t.size();
    const Unit* p = t.data() + i;
    std::size_t n = t.size() - i;
    if (const void* lf = std::memchr(p, '\n', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(lf) - p);
    if (const void* cr = std::memchr(p, '\r', n)) n = static_cast<std::size_t>(static_cast<const Unit*>(cr) - p);
    return i + n;
  } else {
    while (i < t.size() && !IsIniBreak(t[i])) ++i;
    return i;
  }
}

// Past the line end at i; a run of CRs before an LF counts as one line end with it.
template <typename Unit>
std::size_t NextLine(View<Unit> t, std::size_t i) {
  if (i >= t.size()) return i;
  if (t[i] == '\n') return i + 1;
  // Two CRs and an LF are passed as one line end, three units on; two CRs before a letter are two
  // line ends, and just the first is passed.
  std::size_t j = i;
  while (j < t.size() && t[j] == '\r') ++j;
  return (j < t.size() && t[j] == '\n') ? j + 1 : i + 1;
}

template <typename Unit>
std::size_t FindBracket(View<Unit> t, std::size_t pos) {
  if constexpr (sizeof(Unit) == 1) {
    const void* p = pos < t.size() ? std::memchr(t.data() + pos, '[', t.size() - pos) : nullptr;
    return p ? static_cast<std::size_t>(static_cast<const Unit*>(p) - t.data()) : View<Unit>::npos;
  } else {
    return t.find(Unit('['), pos);
  }
}

template <typename Unit>
View<Unit> Trim(View<Unit> s) {
  while (!s.empty() && IsIniBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsIniBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A name ends at a NUL.
template <typename Unit>
View<Unit> Cut(View<Unit> s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == 0) return s.substr(0, i);
  return s;
}

template <typename Unit>
bool SameName(View<Unit> name, std::string_view ascii) {
  if (name.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<std::uint32_t>(name[i]);
    if (c > 0x7F || LowerAscii(static_cast<char>(c)) != LowerAscii(ascii[i])) return false;
  }
  return true;
}

// Within a line's trimmed text: a header runs from "[" to the last "]".
template <typename Unit>
std::optional<View<Unit>> HeaderName(View<Unit> trimmed) {
  if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
  // Taking the last bracket makes the name of "[S]]" be "S]", while text after it, such as a
  // comment, is dropped. Reaching 0 means the line has no closing bracket.
  std::size_t close = trimmed.size() - 1;
  while (close > 0 && trimmed[close] != ']') --close;
  if (close == 0) return std::nullopt;
  return Cut(Trim(trimmed.substr(1, close - 1)));
}

// The value as read: trimmed, cut at a NUL, one pair of quotes removed; none without "=".
template <typename Unit>
std::optional<View<Unit>> ValueOf(View<Unit> line) {
  const std::size_t eq = line.find('=');
  if (eq == View<Unit>::npos) return std::nullopt;
  View<Unit> v = Cut(Trim(line.substr(eq + 1)));
  // A lone quote, or two that differ, stay in the value. The length limit comes after, so a
  // removed pair does not count towards it.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v.substr(0, kMaxIniValueLength);
}

std::string ToBytes(std::string_view v) { return std::string(v); }
std::string ToBytes(std::u16string_view v) { return Utf16ToUtf8(v); }

}  // namespace

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (IsIniBlank(s.front()) || IsIniBreak(s.front()))) s.remove_prefix(1);
  while (!s.empty() && (IsIniBlank(s.back()) || IsIniBreak(s.back()))) s.remove_suffix(1);
  return s;
}

bool SameAscii(std::string_view a, std::string_view b) { return SameName(a, b); }

template <typename Unit>
std::vector<std::optional<SectionSpan>> IniScanner<Unit>::FindSections(
    const std::vector<std::string_view>& names) const {
  constexpr std::size_t npos = View::npos;
  std::vector<std::optional<SectionSpan>> found(names.size());
  // missing counts the non-empty names not yet found, open the found sections whose end is still
  // npos; the search stops when both are 0, without reading the rest of the text.
  std::size_t missing = 0, open = 0;
  std::string firsts;  // the first letters of the names asked, in both cases
  for (std::string_view n : names)
    if (!n.empty()) firsts += LowerAscii(n[0]), firsts += UpperAscii(n[0]), ++missing;
  std::size_t pos = start_;
  while (missing > 0 || open > 0) {
    const std::size_t b = FindBracket(t_, pos);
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
    const std::size_t end = LineEnd(t_, b);
    pos = end;
    const auto name = HeaderName(Trim(t_.substr(b, end - b)));
    if (!name) continue;
    // Sections found earlier are closed before the new one is opened, or the header would end its
    // own section. The end is lineStart, so blanks before the bracket go with the next header. In
    // "[S]", LF, "k=1", LF, "[T]" the section S has body 4 and end 8.
    for (auto& f : found)
      if (f && f->end == npos) f->end = lineStart, --open;
    for (std::size_t n = 0; n < names.size(); ++n)
      if (!found[n] && !names[n].empty() && SameName(*name, names[n])) {
        found[n] = SectionSpan{NextLine(t_, end), npos};
        --missing, ++open;
      }
  }
  for (auto& f : found)
    if (f && f->end == npos) f->end = t_.size();
  return found;
}

template <typename Unit>
std::vector<std::optional<typename IniScanner<Unit>::KeyLine>> IniScanner<Unit>::FindKeys(
    const SectionSpan& s, const std::vector<std::string_view>& keys, std::size_t* insertAt) const {
  std::vector<std::optional<KeyLine>> found(keys.size());
  std::size_t missing = keys.size();
  for (std::size_t i = s.body; i < s.end && missing > 0;) {
    const std::size_t end = LineEnd(t_, i), next = NextLine(t_, end);
    const View text = Trim(t_.substr(i, end - i));
    if (!text.empty()) {
      // Without "=", find gives npos and the whole line is the name; such a line counts as the
      // key's first, and ValueOf finds no value in it.
      const View name = Cut(Trim(text.substr(0, text.find('='))));
      for (std::size_t k = 0; k < keys.size(); ++k)
        if (!found[k] && SameName(name, keys[k])) found[k] = KeyLine{i, end, text}, --missing;
    }
    i = next;
  }
  // ReadValues passes null, having no line to add. In "[S]", LF, "a=1", LF, LF, "[T]" the section
  // ends at 9, last steps back to 7, and insertAt is 8, above the blank line.
  if (!insertAt) return found;
  // The section's last line that is not blank, found from its end: a long section is not read
  // line by line past its last key asked.
  std::size_t last = s.end;
  while (last > s.body && (IsIniBlank(t_[last - 1]) || IsIniBreak(t_[last - 1]))) --last;
  *insertAt = last == s.body ? s.body : NextLine(t_, LineEnd(t_, last));
  return found;
}

template <typename Unit>
std::string_view IniScanner<Unit>::Eol() const {
  const std::size_t i = LineEnd(t_, start_);
  if (i == t_.size() || t_[i] == '\n') return i == t_.size() ? "\r\n" : "\n";
  // NextLine moves more than one past a CR only when an LF ends the run, so CR CR LF counts as
  // CRLF.
  return NextLine(t_, i) > i + 1 ? "\r\n" : "\r";
}

template <typename Unit>
bool IniScanner<Unit>::EndsOpen() const {
  return t_.size() > start_ && !IsIniBreak(t_.back());
}

template <typename Unit>
bool IniScanner<Unit>::EndsWithBlankLine() const {
  // For "a=1", LF, LF this steps back over the last LF to 4 and finds the LF before it, so the
  // last line is blank; for "a=1", LF it stops at the 1.
  std::size_t p = t_.size();
  // Back past the last line end, where the text has one.
  if (p > start_ && IsIniBreak(t_[p - 1]) && t_[--p] == '\n')
    while (p > start_ && t_[p - 1] == '\r') --p;
  while (p > start_ && IsIniBlank(t_[p - 1])) --p;
  return p == start_ || IsIniBreak(t_[p - 1]);
}

template <typename Unit>
bool IniScanner<Unit>::CrBefore(std::size_t i) const {
  // An LF put at i would merge with such a CR into one line end; TakesCrAt answers the reverse,
  // for a CR put before an LF.
  return i > start_ && i <= t_.size() && t_[i - 1] == '\r';
}

template <typename Unit>
bool IniScanner<Unit>::TakesCrAt(std::size_t i) const {
  while (i < t_.size() && t_[i] == '\r') ++i;
  return i < t_.size() && t_[i] == '\n';
}

// The header declares these two extern, so their member bodies must be instantiated here for other
// files to link.
template class IniScanner<char>;
template class IniScanner<char16_t>;

IniText::IniText(std::string bytes, const AnsiCodePage& codePage)
    : bytes_(std::make_shared<const std::string>(std::move(bytes))),
      encoding_(DetectIniEncoding(*bytes_)),
      start_(ByteOrderMarkUnits(encoding_)) {
  if (IsUtf16(encoding_)) units_ = DecodeUtf16(*bytes_, encoding_);
  // Masking hides second bytes that would read as a bracket or a line end; it is done for
  // single-byte text alone, not for UTF-8 or UTF-16.
  if (encoding_ == IniEncoding::kSingleByte && codePage.DoubleBytes())
    masked_ = MaskSecondBytes(*bytes_, codePage, &endsInLeadByte_);
}

std::string_view IniText::Unmasked(std::string_view scanned) const {
  if (!masked_) return scanned;
  // The offset within masked_ is used in the file's bytes, so scanned must point into masked_, and
  // the two must match position for position.
  return std::string_view(*bytes_).substr(static_cast<std::size_t>(scanned.data() - masked_->data()), scanned.size());
}

std::vector<std::optional<std::string>> IniText::ReadValues(std::string_view section,
                                                            const std::vector<std::string_view>& keys) const {
  std::vector<std::string_view> trimmed;
  trimmed.reserve(keys.size());
  for (std::string_view k : keys) trimmed.push_back(TrimAscii(k));
  return Scanned([&](const auto& scan) {
    using Unit = typename std::decay_t<decltype(scan)>::View::value_type;
    std::vector<std::optional<std::string>> values(keys.size());
    const auto span = scan.FindSections({TrimAscii(section)}).front();
    if (!span) return values;
    const auto lines = scan.FindKeys(*span, trimmed, nullptr);
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (lines[k])
        if (const auto value = ValueOf<Unit>(lines[k]->text)) values[k] = ToBytes(Unmasked(*value));
    return values;
  });
}

}  // namespace paxtrim
