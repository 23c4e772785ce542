/*
 * Tests the integer forms twice: first the parser on bare text, then whole lines of an INI text,
 * where the reader strips outer blanks and quotes before the number is parsed.
 */
#include "ini_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "ini_read_back.h"

namespace paxtrim {
namespace {

// Empty braces stand for nullopt. The limits are tried on both sides, as 2147483647 and
// 2147483648, and hexadecimal goes by its 32 bits, so 0x80000000 is INT32_MIN. A sign and a
// hexadecimal prefix do not combine.
TEST(IniInteger, AcceptedFormsOnly) {
  // clang-format off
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
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(IniInteger, ReadAfterTheValueIsRead) {
  const IniText ini(
      "[T]\npweight1=abc\npweight2=\"170\"\npweight3=$1A\nPWEIGHT4=170\n"
      "pweight6=\"  160  \"\npweight7=  160  \npweight8=\"  160\"\n");
  EXPECT_EQ(ReadInteger(ini, "T", "pweight1"), std::nullopt);
  EXPECT_EQ(ReadInteger(ini, "T", "pweight2"), 170);
  EXPECT_EQ(ReadInteger(ini, "T", "pweight3"), 26);
  // Section and key are both asked for in the other case than the file has.
  EXPECT_EQ(ReadInteger(ini, "t", "pweight4"), 170);
  EXPECT_EQ(ReadInteger(ini, "T", "pweight5"), std::nullopt);
  // The quotes keep the blanks inside them, and blanks after the number make it no number.
  EXPECT_EQ(ReadInteger(ini, "T", "pweight6"), std::nullopt);
  // Outside quotes the trailing blanks are trimmed by the reader, so the number stands.
  EXPECT_EQ(ReadInteger(ini, "T", "pweight7"), 160);
  EXPECT_EQ(ReadInteger(ini, "T", "pweight8"), 160);
}

}  // namespace
}  // namespace paxtrim
