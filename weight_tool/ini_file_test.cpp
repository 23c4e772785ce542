#include "ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paxtrim {
namespace {

using namespace std::string_literals;

struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

TEST(IniFileRead, FindsTheValueTheSimulatorWould) {
  const std::string big(3000, 'a');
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
      {"bracket without close is a key line", "[S]\n[x\nk=1\n", "S", "k", "1"},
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
      {"UTF-16 without byte-order mark is single-byte text", "[\0S\0]\0\n\0k\0=\0001\0\n\0"s, "S", "k", "dflt"},
      {"long value cut to 2047", "[S]\nk=" + big + "\n", "S", "k", big.substr(0, 2047)},
      {"no final newline", "[S]\nk=v", "S", "k", "v"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(IniFile(c.file).ReadString(c.section, c.key, "dflt"), c.expected) << c.name;
  }
}

TEST(IniFileRead, IntegersInTheAcceptedFormsOnly) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"170", 170},          {"+170", 170},          {"-5", -5},           {"007", 7},
      {"  42", 42},          {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
      {"0x1A", 26},          {"0X1a", 26},           {"$1A", 26},          {"x1A", 26},
      {"X1a", 26},           {"$FFFFFFFF", -1},      {"0x80000000", INT32_MIN}, {"$00000000FF", 255},
      {"2147483648", {}},    {"-2147483649", {}},    {"$100000000", {}},   {"", {}},
      {"-", {}},             {"+", {}},              {"abc", {}},          {"1 7", {}},
      {"17a", {}},           {"0x", {}},             {"$", {}},            {"-0x1A", {}},
      {"+$1A", {}},          {"0x1G", {}},           {"1.5", {}},          {"99999999999999999999", {}},
      {"160  ", {}},         {"  160  ", {}},        {"  $1A", 26},        {"$1A ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';

  const IniFile ini("[T]\npweight1=abc\npweight2=\"170\"\npweight3=$1A\nPWEIGHT4=170\n"
                    "pweight6=\"  160  \"\npweight7=  160  \npweight8=\"  160\"\n");
  EXPECT_EQ(ini.ReadInteger("T", "pweight1", 0), 0);
  EXPECT_EQ(ini.ReadInteger("T", "pweight2", 0), 170);
  EXPECT_EQ(ini.ReadInteger("T", "pweight3", 0), 26);
  EXPECT_EQ(ini.ReadInteger("t", "pweight4", 0), 170);
  EXPECT_EQ(ini.ReadInteger("T", "pweight5", -9), -9);
  // The quotes keep the blanks inside them, and blanks after the number make it no number.
  EXPECT_EQ(ini.ReadInteger("T", "pweight6", 0), 0);
  EXPECT_EQ(ini.ReadInteger("T", "pweight7", 0), 160);
  EXPECT_EQ(ini.ReadInteger("T", "pweight8", 0), 160);
}

struct Write {
  const char* section;
  const char* key;
  const char* value;
};

// The texts are std::string rather than C strings because some of them hold NUL bytes; the writes
// are ASCII and need none.
struct EditCase {
  const char* name;
  std::string original;
  std::vector<Write> writes;
  std::string expected;
};

// A replaced line is rebuilt as key=value in the spelling of the write, so the blanks around its
// "=" and after its value go, while its line end stays.
TEST(IniFileWrite, ChangesOnlyTheWrittenKeys) {
  const EditCase cases[] = {
      {"replaced line keeps its line end", "[S]\r\nk = 1  \r\nother = 2\r\n", {{"S", "k", "5"}},
       "[S]\r\nk=5\r\nother = 2\r\n"},
      {"key matched whatever its case", "[weight_and_balance]\nStation_Load.0 = 1, 2\n",
       {{"weight_and_balance", "station_load.0", "\"7, 2\""}}, "[weight_and_balance]\nstation_load.0=\"7, 2\"\n"},
      {"added key after the last non-blank line", "[S]\na=1\n\n[T]\n", {{"S", "b", "2"}},
       "[S]\na=1\nb=2\n\n[T]\n"},
      {"added key after a trailing comment", "[S]\n; note\n\n[T]\n", {{"S", "b", "2"}},
       "[S]\n; note\nb=2\n\n[T]\n"},
      {"added keys keep their order", "[S]\na=1\n", {{"S", "b", "2"}, {"S", "c", "3"}, {"S", "b", "4"}},
       "[S]\na=1\nb=4\nc=3\n"},
      {"added section at the end", "[S]\na=1\n", {{"T", "k", "v"}}, "[S]\na=1\n\n[T]\nk=v\n"},
      {"no second blank before an added section", "[S]\na=1\n\n", {{"T", "k", "v"}}, "[S]\na=1\n\n[T]\nk=v\n"},
      {"new file uses CRLF", "", {{"T", "a", "1"}, {"T", "b", "2"}, {"T", "a", "3"}}, "[T]\r\na=3\r\nb=2\r\n"},
      {"two added sections", "", {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "j", "3"}},
       "[A]\r\nk=1\r\nj=3\r\n\r\n[B]\r\nk=2\r\n"},
      {"missing final newline", "[S]\na=1", {{"S", "b", "2"}}, "[S]\na=1\nb=2\n"},
      {"missing final newline, replaced", "[S]\na=1", {{"S", "a", "2"}}, "[S]\na=2"},
      {"line end of the file is the first one", "[S]\r\na=1\nb=2\r\n", {{"S", "c", "3"}},
       "[S]\r\na=1\nb=2\r\nc=3\r\n"},
      {"later duplicate section untouched", "[S]\nk=1\n[x]\n[s]\nk=2\n", {{"S", "k", "9"}, {"S", "j", "8"}},
       "[S]\nk=9\nj=8\n[x]\n[s]\nk=2\n"},
      {"later duplicate key untouched", "[S]\nk=1\nk=2\n", {{"S", "k", "9"}}, "[S]\nk=9\nk=2\n"},
      {"byte-order mark kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", {{"S", "k", "2"}}, "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
      {"section in brackets with blanks", "[ S ]\nk=1\n", {{"S", "k", "2"}}, "[ S ]\nk=2\n"},
      {"only lines before any section", "a=1\n", {{"S", "k", "v"}}, "a=1\n\n[S]\nk=v\n"},
      {"odd bytes elsewhere stay", "\xE9t\xE9=\x01\0\n[S]\nk=1\n"s, {{"S", "k", "2"}}, "\xE9t\xE9=\x01\0\n[S]\nk=2\n"s},
      {"broken header stays", "[S]\n[broken\n=v\n", {{"S", "k", "1"}}, "[S]\n[broken\n=v\nk=1\n"},
      {"key line without equals is the one replaced", "[S]\nk\nk=2\n", {{"S", "k", "9"}}, "[S]\nk=9\nk=2\n"},
      {"lone CR file gets lone CR lines", "[S]\rk=1\r\r[T]\r", {{"S", "j", "2"}, {"S", "k", "3"}},
       "[S]\rk=3\rj=2\r\r[T]\r"},
      {"key hidden behind a lone CR is replaced", "[S]\na=1\rk=1\n", {{"S", "k", "2"}}, "[S]\na=1\rk=2\n"},
      {"CR CR LF kept on the replaced line", "[S]\r\r\nk=1\r\r\n", {{"S", "k", "2"}, {"S", "j", "3"}},
       "[S]\r\r\nk=2\r\r\nj=3\r\n"},
      {"header with a second bracket is another section", "[S]]\nk=1\n", {{"S", "k", "2"}},
       "[S]]\nk=1\n\n[S]\nk=2\n"},
      {"blank-looking control lines count as blank", "[S]\nk=1\n\x1A\f\n[T]\n", {{"S", "j", "2"}},
       "[S]\nk=1\nj=2\n\x1A\f\n[T]\n"},
      {"UTF-16 LE edited in UTF-16", "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0001\0\r\0\n\0"s, {{"S", "k", "2"}, {"T", "j", "3"}},
       "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0002\0\r\0\n\0\r\0\n\0[\0T\0]\0\r\0\n\0j\0=\0003\0\r\0\n\0"s},
      {"UTF-16 BE edited in UTF-16", "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0001"s, {{"S", "j", "2"}},
       "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0001\0\n\0j\0=\0002\0\n"s},
      {"tabs and trailing blanks elsewhere stay", "[S]\nx\t=\t1 \t\nk=1\n", {{"S", "k", "2"}},
       "[S]\nx\t=\t1 \t\nk=2\n"},
  };
  // In "added keys keep their order", the writes b=2, c=3, b=4 come down to b=4, c=3: the later
  // value takes the place of the first write, and both lines go after a=1.
  for (const EditCase& c : cases) {
    // A new IniFile for each case, as writes pile up in the object.
    IniFile ini(c.original);
    for (const Write& w : c.writes) ini.WriteString(w.section, w.key, w.value);
    EXPECT_EQ(ini.Text(), c.expected) << c.name;
  }
}

// The texts mix line ends, broken headers, NUL bytes and a bare mark, which a parser that rebuilt
// the file from its sections would be likely to alter.
TEST(IniFileWrite, UntouchedTextComesBackByteForByte) {
  const std::string texts[] = {
      "", "\n", "\r\n\r\n", "no newline", "[S]\r\nk=1\nj=2\r", "\xEF\xBB\xBF", "[\n]\n[[]]\n==\n", "\0\0\n\0"s,
  };
  // With no writes there are no edits, so the whole original becomes a single run, or no run at
  // all when it is empty.
  for (const std::string& t : texts) EXPECT_EQ(IniFile(t).Text(), t);
}

TEST(IniFileWrite, OddLengthUtf16IsNotEditable) {
  // Seven bytes are three UTF-16 units and half of a fourth; the extra NUL in the next check
  // completes it.
  EXPECT_FALSE(IniFile("\xFF\xFE[\0S\0]"s).Editable());
  EXPECT_TRUE(IniFile("\xFF\xFE[\0S\0]\0"s).Editable());
  EXPECT_TRUE(IniFile("[S]"s).Editable());
}

TEST(IniFileWrite, WrittenValueReadsBack) {
  IniFile ini("[weight_and_balance]\nstation_load.0 = 180, -13.5, -1.0, 0\n");
  // Only the outer quotes are dropped on reading; the double blanks between the numbers must
  // survive.
  ini.WriteString("weight_and_balance", "station_load.0", "\"170,  -1.14, -0.16,  6.15, Pilot\"");
  // This section is not in the text, so the value can come only from the pending writes.
  ini.WriteInteger("ORVEX Weight Tool", "pweight1", -5);
  EXPECT_EQ(ini.ReadString("weight_and_balance", "station_load.0", ""), "170,  -1.14, -0.16,  6.15, Pilot");
  EXPECT_EQ(ini.ReadInteger("ORVEX Weight Tool", "pweight1", 0), -5);
}

}  // namespace
}  // namespace paxtrim
