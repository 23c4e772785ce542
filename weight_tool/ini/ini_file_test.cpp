/*
 * Checks that writes change an INI text in the lines they concern and leave the other bytes as
 * they were. Tests build an IniFile from literal bytes, queue writes, and compare Text, or the
 * pieces of an IniEdit, with the full expected bytes. Some also read the result back through a new
 * IniText, since bytes that look right must be found again by the reader. Each table row has a
 * name, printed when its case fails.
 */
#include "ini_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "code_pages.h"
#include "ini_read_back.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

struct Write {
  const char* section;
  const char* key;
  const char* value;
};

// The writes are made in order, and expected is the whole file, so a stray change anywhere fails
// the case. The two texts are std::string because some hold NUL bytes.
struct EditCase {
  const char* name;
  std::string original;
  std::vector<Write> writes;
  std::string expected;
};

// A key that is present has its line's text replaced by key=value in the caller's spelling, while
// the line end stays: "k = 1  " becomes "k=5", and a last line without a line end still has none.
// A new key goes after the section's last non-blank line, so b=2 lands above the blank line that
// parts [S] from [T]. Repeated writes of one key keep the first one's place and the last one's
// value: b=2, c=3, b=4 gives b=4, c=3.
TEST(IniFileWrite, ChangesOnlyTheWrittenKeys) {
  // clang-format off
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
      {"one byte without a line end", "x", {{"S", "k", "v"}}, "x\r\n\r\n[S]\r\nk=v\r\n"},
      {"one-letter last line without a line end", "[S]\nk", {{"S", "k", "1"}, {"S", "j", "2"}}, "[S]\nk=1\nj=2\n"},
      {"odd bytes elsewhere stay", "\xE9t\xE9=\x01\0\n[S]\nk=1\n"s, {{"S", "k", "2"}}, "\xE9t\xE9=\x01\0\n[S]\nk=2\n"s},
      {"broken header stays", "[S]\n[broken\n=v\n", {{"S", "k", "1"}}, "[S]\n[broken\n=v\nk=1\n"},
      {"key line without equals is the one replaced", "[S]\nk\nk=2\n", {{"S", "k", "9"}}, "[S]\nk=9\nk=2\n"},
      {"lone CR file gets lone CR lines", "[S]\rk=1\r\r[T]\r", {{"S", "j", "2"}, {"S", "k", "3"}},
       "[S]\rk=3\rj=2\r\r[T]\r"},
      {"lone CR file ending with its line end", "[S]\rk=1\r", {{"S", "j", "2"}}, "[S]\rk=1\rj=2\r"},
      {"lone CR file missing its last line end", "[S]\rk=1", {{"S", "j", "2"}}, "[S]\rk=1\rj=2\r"},
      {"lone CR file missing its last line end, a section added", "[S]\rk=1", {{"T", "j", "2"}},
       "[S]\rk=1\r\r[T]\rj=2\r"},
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
      {"key added to a section before the last, no final line end", "[S]\na=1\n\n[T]\nk=1", {{"S", "b", "2"}},
       "[S]\na=1\nb=2\n\n[T]\nk=1"},
      {"keys at the end of the last section, a section added", "[S]\r\na=1\r\n", {{"S", "b", "2"}, {"T", "k", "v"}},
       "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nk=v\r\n"},
      {"the same without a final line end", "[S]\r\na=1", {{"S", "b", "2"}, {"T", "k", "v"}},
       "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nk=v\r\n"},
      {"a blank last line without a line end is the blank before an added section", "[S]\na=1\n \t",
       {{"S", "b", "2"}, {"T", "k", "v"}}, "[S]\na=1\nb=2\n \t\n[T]\nk=v\n"},
      {"an added line end after a lone CR stays a line end of its own", "[S]\r\na=1\r", {{"T", "k", "v"}},
       "[S]\r\na=1\r\n\r\n[T]\r\nk=v\r\n"},
      {"an added lone CR before an LF stays a line end of its own", "[S]\rk=1\n\n[T]\r", {{"S", "j", "2"}},
       "[S]\rk=1\nj=2\r\n\n[T]\r"},
  };
  // clang-format on
  for (const EditCase& c : cases) {
    IniFile ini(c.original);
    for (const Write& w : c.writes) ini.WriteString(w.section, w.key, w.value);
    EXPECT_EQ(ini.Text(), c.expected) << c.name;
  }
}

// In code page 932: the sections and lines the platform finds, each byte outside the edits kept.
TEST(IniFileWrite, EditsWhatThePlatformReadsInACodePageOfDoubleBytes) {
  // 0x5D is also the ASCII "]". Read byte by byte, it would be the last bracket of the header
  // line, and the name would run from S into the comment.
  const std::string comment = "\x94\x52\x97\xBF\x82\xCC\x8E\x63\x97\x5D";  // ends in 0x5D
  // clang-format off
  const EditCase cases[] = {
      {"a header whose comment ends in a second byte 0x5D", "[S] ;" + comment + "\r\nk=1\r\n\r\n[T]\r\n",
       {{"S", "k", "2"}, {"S", "j", "3"}}, "[S] ;" + comment + "\r\nk=2\r\nj=3\r\n\r\n[T]\r\n"},
      {"a line whose line end a lead byte took, replaced whole", "[S]\r\nk=1\x81\r\nj=1\r\n", {{"S", "k", "2"}},
       "[S]\r\nk=2\nj=1\r\n"},
      {"a lead byte alone at the end keeps a byte of its own", "[S]\nk=1\x81", {{"S", "j", "2"}},
       "[S]\nk=1\x81\n\nj=2\n"},
      {"the same, a section added", "[S]\nk=1\x81", {{"T", "j", "2"}}, "[S]\nk=1\x81\n\n[T]\nj=2\n"},
      {"a pair at the end joins nothing", "[S]\nk=1\x81\x40", {{"S", "j", "2"}}, "[S]\nk=1\x81\x40\nj=2\n"},
      {"a header a lead byte joined to the line before is no header", "[S]\nk=1\x81\n[S]\nj=1\n",
       {{"S", "j", "2"}}, "[S]\nk=1\x81\n[S]\nj=2\n"},
  };
  // clang-format on
  const AnsiCodePage shiftJis = CodePage(932);
  // The lead byte 0x81 takes the byte after it as its second. In k=1, 0x81, CR, LF it takes the
  // CR, so the line ends at the LF alone and the replacement is followed by just that LF. At the
  // end of the text it would take the first LF added, which is why j=2 comes after two.
  for (const EditCase& c : cases) {
    IniFile ini(c.original, shiftJis);
    for (const Write& w : c.writes) ini.WriteString(w.section, w.key, w.value);
    EXPECT_EQ(ini.Text(), c.expected) << c.name;
    // The result is read under the same code page, so an added line end that a lead byte had
    // swallowed would hide the new key and fail here.
    const IniText saved(ini.Text(), shiftJis);
    for (const Write& w : c.writes) EXPECT_EQ(ReadValue(saved, w.section, w.key), w.value) << c.name;
  }
}

TEST(IniFileWrite, UntouchedTextComesBackByteForByte) {
  const std::string texts[] = {
      "", "\n", "\r\n\r\n", "no newline", "[S]\r\nk=1\nj=2\r", "\xEF\xBB\xBF", "[\n]\n[[]]\n==\n", "\0\0\n\0"s,
  };
  // With nothing written, the text must equal the input even where line ends are mixed, headers
  // are broken or NULs occur.
  for (const std::string& t : texts) EXPECT_EQ(IniFile(t).Text(), t);
}

TEST(IniFileWrite, OddLengthUtf16IsNotEditable) {
  // Two mark bytes and five more make seven, so the last code unit is half; the next line
  // completes it.
  EXPECT_FALSE(IniFile("\xFF\xFE[\0S\0]"s).Editable());
  EXPECT_TRUE(IniFile("\xFF\xFE[\0S\0]\0"s).Editable());
  EXPECT_TRUE(IniFile("[S]"s).Editable());
}

// The edit owns its new lines: it stays whole after later writes, after a move and after the
// file it was made from is gone.
TEST(IniFileWrite, AnEditOutlivesItsFile) {
  auto ini = std::make_unique<IniFile>("\xFF\xFE[\0S\0]\0\n\0k\0=\0001\0"s);
  ini->WriteString("S", "k", "2");
  // Made before j is written, so it must hold the first write alone.
  IniEdit first = ini->Edit();
  ini->WriteString("S", "j", "3");
  const IniEdit second = ini->Edit();
  ini.reset();
  std::vector<IniEdit> moved;
  moved.push_back(std::move(first));
  moved.push_back(second);
  moved.push_back(second);  // moves the first again as the vector grows
  // The last line had no line end: replacing it adds none, but adding j after it gives it one.
  const std::string expected[] = {"\xFF\xFE[\0S\0]\0\n\0k\0=\0002\0"s,
                                  "\xFF\xFE[\0S\0]\0\n\0k\0=\0002\0\n\0j\0=\0003\0\n\0"s};
  // The pieces are asked for after the moves and copies, when views into the destroyed file or an
  // edit's former place would dangle. Entry 0 is the first edit, entries 1 and 2 are both the
  // second.
  for (std::size_t i = 0; i < moved.size(); ++i) {
    std::string joined;
    for (std::string_view piece : moved[i].Pieces()) joined.append(piece);
    EXPECT_EQ(joined, expected[i == 0 ? 0 : 1]) << i;
  }
}

TEST(IniFileWrite, WrittenValueReadsBack) {
  IniFile ini("[weight_and_balance]\nstation_load.0 = 180, -13.5, -1.0, 0\n");
  // The quotes are part of the value written and are stored as given; the reader removes the one
  // pair, and the run of blanks inside it stays.
  ini.WriteString("weight_and_balance", "station_load.0", "\"170,   6.15, -1.14, -0.16, Pilot\"");
  ini.WriteInteger("ORVEX Weight Tool", "pweight1", -5);
  const IniText saved(ini.Text());
  EXPECT_EQ(ReadValue(saved, "weight_and_balance", "station_load.0"), "170,   6.15, -1.14, -0.16, Pilot");
  EXPECT_EQ(ReadInteger(saved, "ORVEX Weight Tool", "pweight1"), -5);
}

}  // namespace
}  // namespace paxtrim
