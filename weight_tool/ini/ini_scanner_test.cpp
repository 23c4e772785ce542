/*
 * Pins down which value a lookup in an INI text yields, through tables that pair a small text, a
 * section and a key with the expected result. The first test covers names, quotes, line ends, NULs
 * and byte-order marks. The second reads each text twice, once in a double-byte code page and once
 * as single bytes, because a lead byte can swallow a bracket, a quote or a line end. The third
 * asks one section for several keys in a single call. The tests share no state, so rows can be
 * added or reordered freely.
 */
#include "ini_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code_pages.h"
#include "ini_read_back.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

struct ReadCase {
  const char* name;
  // A std::string rather than a char pointer, so that the rows with the s suffix keep the bytes
  // after an embedded NUL. Without that suffix a literal would end at its first NUL and the row
  // would test a shorter text.
  std::string file;
  const char* section;
  const char* key;
  // "dflt" here means that no value was found, while an empty string means that the key was found
  // with nothing after its equals sign.
  std::string expected;
};

// The first line that names a key settles the matter, even if it has no value: in "[S]\nk\nk=2\n"
// the bare k is taken as the key, so the result is the default and not 2.
TEST(IniScanner, FindsTheValueTheSimulatorWould) {
  // Longer than the limit of 2047, so the row that uses it sees the value cut and not merely
  // copied.
  const std::string big(3000, 'a');
  // clang-format off
  const ReadCase cases[] = {
      {"plain", "[S]\nk=v\n", "S", "k", "v"},
      {"case of section and key", "[ORVEX Weight Tool]\nPWEIGHT1=170\n", "orvex weight tool", "pweight1", "170"},
      {"blanks and tabs around names and value", "[ \tS ]\n  k \t=  v w \t\n", "S", "k", "v w"},
      {"double quotes removed", "[S]\nk=\"170\"\n", "S", "k", "170"},
      {"single quotes removed", "[S]\nk='170'\n", "S", "k", "170"},
      {"one pair only", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
      {"mismatched quotes stay", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
      {"lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
      {"first section of a name wins", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1"},
      {"first key of a name wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
      {"key of another section", "[A]\nk=1\n[S]\nj=2\n", "S", "k", "dflt"},
      {"key before any section", "k=1\n[S]\n", "S", "k", "dflt"},
      {"missing section", "[A]\nk=1\n", "S", "k", "dflt"},
      {"empty file", "", "S", "k", "dflt"},
      {"equals sign in value", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"empty value", "[S]\nk=\n", "S", "k", ""},
      {"empty key name", "[S]\n=v\n", "S", "", "v"},
      {"key line without equals reads as missing", "[S]\nk\nk=2\n", "S", "k", "dflt"},
      {"bracket without close is no header", "[S]\n[broken\nk=1\n", "S", "k", "1"},
      {"text after the header", "[S] ; the section\nk=1\n", "S", "k", "1"},
      {"header name runs to the last bracket", "[S] ; see [notes]\nk=1\n", "S] ; see [notes", "k", "1"},
      {"second bracket is part of the name", "[S]]\nk=1\n", "S", "k", "dflt"},
      {"empty header starts a section too", "[S]\n[]\nk=1\n", "S", "k", "dflt"},
      {"no section of an empty name", "[A]\nk=0\n[]\nk=1\n[ \t]\nk=2\n", " ", "k", "dflt"},
      {"bracket without close is a key line", "[S]\n[x\nk=1\n", "S", "k", "1"},
      {"bracket after text at the file's start", "x[S]\nk=1\n", "S", "k", "dflt"},
      {"byte-order mark before header", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "1"},
      {"CRLF line ends", "[S]\r\nk=v\r\n", "S", "k", "v"},
      {"lone CR ends a line", "[S]\nk=v\rw\n", "S", "k", "v"},
      {"lone CR line ends throughout", "[A]\rk=1\r[S]\rj=0\rk=v\r", "S", "k", "v"},
      {"CR CR LF line ends", "[S]\r\r\nk=170\r\r\n", "S", "k", "170"},
      {"form feed, vertical tab and Ctrl-Z trimmed", "[\fS\x1A]\n\x1A\v k \f=\v 5\x1A\f\n", "S", "k", "5"},
      {"other control bytes kept", "[S]\nk=5\x01\x7F\xA0\n", "S", "k", "5\x01\x7F\xA0"},
      {"commented key", "[S]\n;k=1\n//k=2\n#k=3\n", "S", "k", "dflt"},
      {"inline comment is part of the value", "[S]\nk=170 ; lbs\n", "S", "k", "170 ; lbs"},
      {"value ends at a NUL", "[S]\nk=a\0b\n"s, "S", "k", "a"},
      {"key name ends at a NUL", "[S]\nk\0x=5\n"s, "S", "k", "5"},
      {"section name ends at a NUL", "[S\0x]\nk=5\n"s, "S", "k", "5"},
      {"UTF-16 LE with byte-order mark", "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0001\0007\0\r\0"s, "S", "k", "17"},
      {"UTF-16 BE with byte-order mark", "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0001\0\xE9"s, "S", "k", "1\xC3\xA9"},
      {"UTF-16 letter outside ASCII matches no ASCII letter", "\xFF\xFE[\0S\0]\0\n\0\x6B\x01=\0001\0"s, "S", "k", "dflt"},
      {"UTF-16 without byte-order mark is single-byte text", "[\0S\0]\0\n\0k\0=\0001\0\n\0"s, "S", "k", "dflt"},
      {"long value cut to 2047", "[S]\nk=" + big + "\n", "S", "k", big.substr(0, 2047)},
      {"no final newline", "[S]\nk=v", "S", "k", "v"},
  };
  // clang-format on
  for (const ReadCase& c : cases) {
    // The default stands in for a missing value, so no row may use "dflt" as a real value in its
    // file. The row's name is printed on failure, as the loop gives no other hint of which row it
    // was.
    EXPECT_EQ(ReadValue(IniText(c.file), c.section, c.key).value_or("dflt"), c.expected) << c.name;
  }
}

// A lead byte of the code page and the byte after it are one character, whatever that byte is in
// ASCII, but for a NUL; the same bytes as single bytes read otherwise. "\x97\x5D" is the last
// character of the Shift-JIS comment "\x94\x52\x97\xBF\x82\xCC\x8E\x63\x97\x5D".
TEST(IniScanner, ReadsACharacterOfTwoBytesAsOne) {
  // The last byte, 0x5D, is "]" in ASCII. Read byte by byte, the header of the first row runs on
  // to that byte and its name is no longer S, hence "dflt" in the single-byte column.
  const std::string comment = "\x94\x52\x97\xBF\x82\xCC\x8E\x63\x97\x5D";
  const struct {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    // In "[T\x81\x81\x81]" the first two 0x81 form a pair and the third takes the bracket, so the
    // line is no header and k=1 stays in S. In "[U\x81\x81]" the pair is complete before the
    // bracket, so U is a header and j=2 lies outside S.
    std::string doubleBytes;  // as read in code page 932 (936 where so named)
    std::string singleBytes;  // as read in 1252
  } cases[] = {
      {"a second byte 0x5D is no bracket", "[S] ;" + comment + "\r\nk = 8850.4\r\n", "S", "k", "8850.4", "dflt"},
      {"a lead byte before ] takes it", "[S]\n[T\x81]\nk=1\n", "S", "k", "1", "dflt"},
      {"pairs are counted from the first byte", "[S]\n[T\x81\x81\x81]\nk=1\n[U\x81\x81]\nj=2\n", "S", "j", "dflt",
       "dflt"},
      {"pairs counted, the other way", "[S]\n[T\x81\x81\x81]\nk=1\n[U\x81\x81]\nj=2\n", "S", "k", "1", "dflt"},
      {"a lead byte takes the LF after it", "[S]\nk=1\x81\nj=2\n", "S", "j", "dflt", "2"},
      {"and the line runs on into the next", "[S]\nk=1\x81\nj=2\n", "S", "k", "1\x81\nj=2", "1\x81"},
      {"a lead byte takes the CR of a CR LF", "[S]\r\nk=1\x81\r\nj=2\r\n", "S", "k", "1\x81\r", "1\x81"},
      {"a lead byte takes a closing quote", "[S]\nk=\"1\x81\"\n", "S", "k", "\"1\x81\"", "1\x81"},
      {"a lead byte takes the blank after it", "[S]\nk=1\x81 \n", "S", "k", "1\x81 ", "1\x81"},
      {"a header after such a line end is none", "[S]\nk=1\x81\n[T]\nj=2\n", "S", "j", "2", "dflt"},
      {"nor a NUL", "[S]\nk=1\x81\0x\nj=2\n"s, "S", "k", "1\x81", "1\x81"},
      {"a lead byte alone at the end", "[S]\nk=1\x81", "S", "k", "1\x81", "1\x81"},
      {"a second byte 0x5C is a character's", "[S]\nk=\x83\x5C\n", "S", "k", "\x83\x5C", "\x83\x5C"},
      {"936: 0xA1 leads, unlike in 932", "[S]\nk=\xA1\nj=2\n", "S", "j", "dflt", "2"},
      {"932: 0xA1 is a character alone", "[S]\nk=\xA1\nj=2\n", "S", "j", "2", "2"},
  };
  for (const auto& c : cases) {
    // The row's name picks the code page: rfind with position 0 matches only a name that begins
    // with "936", and other names get 932. Renaming a row can therefore change what it tests.
    const AnsiCodePage page = CodePage(std::string(c.name).rfind("936", 0) == 0 ? 936 : 932);
    EXPECT_EQ(ReadValue(IniText(c.file, page), c.section, c.key).value_or("dflt"), c.doubleBytes) << c.name;
    // The same bytes without a code page, which shows that the difference comes from the pairing
    // and not from the text.
    EXPECT_EQ(ReadValue(IniText(c.file), c.section, c.key).value_or("dflt"), c.singleBytes) << c.name;
  }
}

TEST(IniScanner, ReadsManyKeysOfASectionAtOnce) {
  // Holds a decoy for most rules: a second a=9 that must lose to A=1, a key c without an equals
  // sign, and e only in T and in a second section s, neither of which may be read.
  const IniText text("[A]\nk=0\n[S]\nb = 2\nA=1\nc\nd=4\na=9\n[T]\ne=5\n[s]\ne=6\n");
  // One entry for each key asked, in the order asked and not in file order. The two empty entries
  // are c and e, and a key asked twice is answered twice.
  const std::vector<std::optional<std::string>> expected = {"1", "2", std::nullopt, std::nullopt, "4", "1"};
  EXPECT_EQ(text.ReadValues(" S ", {"a", "B", "c", "e", "d", "a"}), expected);
  // A missing section still gives one empty entry per key, not an empty vector, so callers can
  // index the result by key.
  EXPECT_EQ(text.ReadValues("missing", {"a", "b"}),
            (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace paxtrim
