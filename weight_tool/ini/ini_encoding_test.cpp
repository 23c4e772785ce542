/*
 * Pins the encoding helpers to fixed byte strings: detection, decoding from UTF-16, conversion to
 * UTF-8 and the writing of ASCII. Each test stands alone on literals, so a failure points at one
 * step.
 */
#include "ini_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace paxtrim {
namespace {

using namespace std::string_literals;

// The last case has the byte pattern of UTF-16 LE text but no mark, and stays single-byte: the
// content is not used to guess.
TEST(IniEncoding, ToldByTheByteOrderMarkAlone) {
  // clang-format off
  const struct {
    std::string bytes;
    IniEncoding encoding;
  } cases[] = {
      {"", IniEncoding::kSingleByte},          {"[S]", IniEncoding::kSingleByte},
      {"\xEF\xBB\xBF[S]", IniEncoding::kUtf8},   {"\xEF\xBB[S]", IniEncoding::kSingleByte},
      {"\xFF\xFE", IniEncoding::kUtf16Le},       {"\xFE\xFF\0[", IniEncoding::kUtf16Be},
      {"\xFF", IniEncoding::kSingleByte},        {"[\0S\0]\0"s, IniEncoding::kSingleByte},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(DetectIniEncoding(c.bytes), c.encoding) << c.bytes;
}

TEST(IniEncoding, Utf16DecodedInEitherByteOrder) {
  // The literal is split after the mark because a hex escape takes in as many hex digits as
  // follow, and the A would join it.
  EXPECT_EQ(DecodeUtf16("\xFF\xFE"
                        "A\0\xE9\0\xAC\x20"s,
                        IniEncoding::kUtf16Le),
            u"\xFEFF"
            u"A\u00E9\u20AC");
  EXPECT_EQ(DecodeUtf16("\xFE\xFF\0A\x20\xAC"s, IniEncoding::kUtf16Be),
            u"\xFEFF"
            u"A\u20AC");
  // A last odd byte is a character of its own.
  EXPECT_EQ(DecodeUtf16("\xFF\xFE"
                        "A\0B"s,
                        IniEncoding::kUtf16Le),
            u"\xFEFF"
            u"A\xFFFD");
  EXPECT_FALSE(
      WholeUnits("\xFF\xFE"
                 "A\0B"s,
                 IniEncoding::kUtf16Le));
  EXPECT_TRUE(
      WholeUnits("\xFF\xFE"
                 "A\0"s,
                 IniEncoding::kUtf16Le));
  EXPECT_TRUE(WholeUnits("odd", IniEncoding::kSingleByte));
}

// A high surrogate followed by a low one is one character: D83D DE00 gives U+1F600. In the reverse
// order neither has a partner, so each becomes its own U+FFFD.
TEST(IniEncoding, Utf8OfUtf16WithLoneSurrogatesReplaced) {
  // clang-format off
  const struct {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"A\u00E9\u20AC", "A\xC3\xA9\xE2\x82\xAC"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {u"\xD83Dx", "\xEF\xBF\xBDx"},
      {u"x\xD83D", "x\xEF\xBF\xBD"},
      {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8);
}

TEST(IniEncoding, AsciiWrittenInTheFilesEncoding) {
  std::string out = "x";
  AppendEncoded(out, "k=1", IniEncoding::kUtf16Le);
  // In these literals the octal escape ends after three digits, so the 1 behind it is a character.
  EXPECT_EQ(out, "xk\0=\0001\0"s);
  out.clear();
  AppendEncoded(out, "k=1", IniEncoding::kUtf16Be);
  EXPECT_EQ(out, "\0k\0=\0001"s);
  out.clear();
  AppendEncoded(out, "k=1", IniEncoding::kUtf8);
  EXPECT_EQ(out, "k=1");
}

}  // namespace
}  // namespace paxtrim
