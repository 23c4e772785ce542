// Fuzz target for the Aircraft.cfg reader and editor. Input: two selector bytes, a value
// up to the first 0xFF byte, then the file text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ini_file.h"
#include "ini_read_back.h"

namespace {

// The last section is the first in other letter case, so both name one section. PWEIGHT16 merely
// begins with pweight1 in other case and must stay a key of its own.
const char* const kSections[] = {"weight_and_balance", "ORVEX Weight Tool", "S", "fuel", "Weight_And_Balance"};
const char* const kKeys[] = {"station_load.0", "pweight1", "k", "station_load.15", "PWEIGHT16"};

// Aborting is what makes the fuzzer record the input as a failure.
void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

struct Line {
  std::string text, eol;
};

// Every CR and LF ends a line; CRs before an LF end it together with the LF.
std::vector<Line> SplitLines(const std::string& s) {
  std::vector<Line> lines;
  // A UTF-8 byte-order mark is left out, so that it does not count as text of the first line.
  std::size_t start = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (start < s.size()) {
    const std::size_t end = s.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back({s.substr(start), ""});
      break;
    }
    std::size_t next = end + 1;
    if (s[end] == '\r') {
      // Looks past the whole run of CRs: "a\r\r\nb" gives "a" ended by all three characters, while
      // "a\r\rb" gives "a", an empty line and "b", as no LF follows the run.
      const std::size_t lf = s.find_first_not_of('\r', end);
      if (lf != std::string::npos && s[lf] == '\n') next = lf + 1;
    }
    lines.push_back({s.substr(start, end - start), s.substr(end, next - end)});
    start = next;
  }
  return lines;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool IsUtf16(const std::string& s) {
  return s.size() >= 2 && s.compare(0, 3, "\xEF\xBB\xBF") != 0 &&
         ((s[0] == '\xFF' && s[1] == '\xFE') || (s[0] == '\xFE' && s[1] == '\xFF'));
}

// What a reader should return for a written value. Blanks go before quotes, and only one matching
// pair of quotes goes, so blanks inside it stay: a value of blank, quote, blank, x, quote reads as
// blank, x. A lone quote is kept.
std::string Expected(std::string v) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; };
  while (!v.empty() && blank(v.front())) v.erase(0, 1);
  while (!v.empty() && blank(v.back())) v.pop_back();
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v.substr(0, paxtrim::kMaxIniValueLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string section = kSections[data[0] % 5];
  const std::string key = kKeys[data[1] % 5];
  // The value's bytes are mapped to 0x20..0x7E, so it can hold no line end and the write stays on
  // one line. Without a 0xFF byte the file text is empty.
  std::size_t i = 2;
  std::string value;
  while (i < size && data[i] != 0xFF) value += static_cast<char>(0x20 + data[i++] % 0x5F);  // printable
  if (i < size) ++i;
  const std::string text(reinterpret_cast<const char*>(data) + i, size - i);

  const paxtrim::IniText original(text);
  paxtrim::IniFile ini(text);
  Require(ini.Text() == text, "unedited text comes back unchanged");
  (void)paxtrim::ReadInteger(original, section, key);
  // Filled section by section, key by key; the loop after the edit must run in the same order, as
  // n alone pairs the values.
  std::vector<std::optional<std::string>> others;
  for (const char* s : kSections)
    for (const char* k : kKeys) others.push_back(paxtrim::ReadValue(original, s, k));

  // Taken before the write, to show that a later write does not reach an edit already handed out.
  const paxtrim::IniEdit unedited = ini.Edit();
  ini.WriteString(section, key, value);
  Require(unedited.Text() == text, "an edit stays as it was made");
  if (!ini.Editable()) return 0;
  const std::string edited = ini.Text();
  const paxtrim::IniText reread(edited);
  Require(paxtrim::ReadValue(reread, section, key) == Expected(value), "written value reads back");
  Require(reread.Encoding() == ini.Encoding(), "encoding and byte-order mark kept");
  std::size_t n = 0;
  for (const char* s : kSections)
    for (const char* k : kKeys) {
      // Compared without regard to case, since a write to one spelling of the section also changes
      // what the other spelling reads.
      const bool written = Lower(s) == Lower(section) && Lower(k) == Lower(key);
      Require(written || paxtrim::ReadValue(reread, s, k) == others[n], "other keys read as before");
      ++n;
    }
  // SplitLines works on single bytes and would cut two-byte units apart.
  if (IsUtf16(text)) return 0;

  // Apart from one replaced line or one run of added lines, every line is as it was.
  const std::vector<Line> before = SplitLines(text), after = SplitLines(edited);
  std::size_t head = 0;
  // A last line without a line end may gain one, and a last lone CR may become CR LF; its bytes
  // stay in front.
  auto same = [&](const Line& b, const Line& a) {
    // Only a last line can have an empty eol, as SplitLines gives all others at least one
    // character.
    if (b.eol.empty()) return (a.text + a.eol).compare(0, b.text.size(), b.text) == 0;
    if (&b == &before.back() && b.eol == "\r") return b.text == a.text && a.eol.compare(0, 1, "\r") == 0;
    return b.text == a.text && b.eol == a.eol;
  };
  while (head < before.size() && head < after.size() && same(before[head], after[head])) ++head;
  std::size_t tail = 0;
  // Lines already matched from the front are not matched again from the back. If two equal lines
  // become three, head is 2 and tail 0, which leaves one added line.
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail].text == after[after.size() - 1 - tail].text &&
         before[before.size() - 1 - tail].eol == after[after.size() - 1 - tail].eol)
    ++tail;
  // 1 means a line was replaced, 0 that lines were only added.
  const std::size_t removed = before.size() - head - tail;
  Require(removed <= 1, "at most one line replaced");
  const std::string written = key + "=" + value;
  for (std::size_t j = head; j < after.size() - tail; ++j) {
    const std::string& t = after[j].text;
    // A blank line or a section header may appear only when nothing was replaced; a replacement
    // must be the key's line itself.
    Require(t == written || (removed == 0 && (t.empty() || t == "[" + section + "]")), "only the key's lines change");
  }
  return 0;
}
