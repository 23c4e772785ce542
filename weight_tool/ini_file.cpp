#include "ini_file.h"

#include <cstring>

namespace paxtrim {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Without surrounding blanks and tabs.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string LowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

// The name of a "[name]" line, if the line is a section header.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// The key of a "key=value" line; empty when the line has none.
std::string_view KeyOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == npos ? std::string_view() : Trim(line.substr(0, eq));
}

std::string_view ValueOf(std::string_view line) { return Trim(line.substr(line.find('=') + 1)); }

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  std::size_t hexStart = npos;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    hexStart = 2;
  else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
    hexStart = 1;

  if (hexStart != npos) {
    if (text.size() == hexStart) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = hexStart; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

IniFile::IniFile(std::string text) : source_(std::move(text)) {
  std::string_view rest = source_;
  if (rest.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    bom_ = rest.substr(0, kUtf8Bom.size());
    rest.remove_prefix(kUtf8Bom.size());
  }
  eol_ = "\r\n";
  bool eolSeen = false;
  lines_.reserve(rest.size() / 24 + 1);
  while (!rest.empty()) {
    const char* nl = static_cast<const char*>(std::memchr(rest.data(), '\n', rest.size()));
    Line line;
    if (nl == nullptr) {
      line.text = rest;
      rest = {};
    } else {
      std::size_t end = static_cast<std::size_t>(nl - rest.data());
      const std::size_t eolStart = (end > 0 && rest[end - 1] == '\r') ? end - 1 : end;
      line.text = rest.substr(0, eolStart);
      line.eol = rest.substr(eolStart, end + 1 - eolStart);
      rest.remove_prefix(end + 1);
      if (!eolSeen) eol_ = line.eol, eolSeen = true;
    }
    if (auto name = HeaderName(line.text)) {
      if (!sections_.empty()) sections_.back().end = lines_.size();
      sections_.push_back({*name, lines_.size(), lines_.size() + 1, lines_.size(), {}});
    }
    lines_.push_back(line);
  }
  if (!sections_.empty()) sections_.back().end = lines_.size();
  for (Section& s : sections_) {
    s.insertAfter = s.header;
    for (std::size_t i = s.end; i-- > s.header + 1;)
      if (!IsBlankLine(lines_[i].text)) {
        s.insertAfter = i;
        break;
      }
  }
}

// The first section of a name is the one read and written.
IniFile::Section* IniFile::FindSection(std::string_view name) const {
  name = Trim(name);
  auto [found, added] = foundSections_.try_emplace(LowerName(name), nullptr);
  if (added) {
    for (const Section& s : sections_)
      if (SameName(s.name, name)) {
        found->second = const_cast<Section*>(&s);
        break;
      }
  }
  return found->second;
}

const IniFile::Line* IniFile::FindKey(const Section& section, std::string_view key) const {
  key = Trim(key);
  if (key.empty()) return nullptr;
  if (section.header != npos) {
    for (std::size_t i = section.header + 1; i < section.end; ++i)
      if (SameName(KeyOf(lines_[i].text), key)) return &lines_[i];
  }
  for (const Line& line : section.added)
    if (SameName(KeyOf(line.text), key)) return &line;
  return nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const Section* s = FindSection(section);
  const Line* line = s ? FindKey(*s, key) : nullptr;
  if (line == nullptr) return std::string(defaultValue);
  std::string_view value = ValueOf(line->text);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, kMaxValueLength));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  return ParseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool IniFile::EndsWithBlankLine() const {
  for (const Section& s : sections_) {
    if (s.header == npos) return false;
    if (!s.added.empty() && s.insertAfter + 1 == lines_.size()) return false;
  }
  return lines_.empty() || IsBlankLine(lines_.back().text);
}

std::string_view IniFile::Store(std::string text) { return written_.emplace_back(std::move(text)); }

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string text;
  text.reserve(key.size() + 1 + value.size());
  text.append(key).append("=").append(value);

  Section* s = FindSection(section);
  if (s == nullptr) {
    const bool separate = !EndsWithBlankLine();
    s = &sections_.emplace_back();
    s->name = Store(std::string(Trim(section)));
    s->header = s->end = s->insertAfter = npos;
    foundSections_[LowerName(s->name)] = s;
    if (separate) s->added.push_back({{}, eol_});
    s->added.push_back({Store("[" + std::string(section) + "]"), eol_});
  }
  if (const Line* found = FindKey(*s, key)) {
    const_cast<Line*>(found)->text = Store(std::move(text));
    return;
  }
  s->added.push_back({Store(std::move(text)), eol_});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

std::string IniFile::Text() const {
  std::string out;
  std::size_t extra = 0;
  for (const std::string& w : written_) extra += w.size() + 2 * eol_.size();
  out.reserve(source_.size() + extra);
  out.append(bom_);
  // A last line that had no line end gets one only when something follows it.
  bool pendingEol = false;
  auto put = [&](const Line& line) {
    if (pendingEol) out.append(eol_);
    out.append(line.text).append(line.eol);
    pendingEol = line.eol.empty();
  };

  std::size_t next = 0;  // index into sections_ of the next original section to splice
  std::vector<const Section*> byInsertPoint;
  for (const Section& s : sections_)
    if (s.header != npos && !s.added.empty()) byInsertPoint.push_back(&s);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    put(lines_[i]);
    while (next < byInsertPoint.size() && byInsertPoint[next]->insertAfter == i) {
      for (const Line& line : byInsertPoint[next]->added) put(line);
      ++next;
    }
  }
  for (const Section& s : sections_)
    if (s.header == npos)
      for (const Line& line : s.added) put(line);
  return out;
}

}  // namespace paxtrim
