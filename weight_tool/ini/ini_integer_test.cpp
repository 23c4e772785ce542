#include "ini_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace paxtrim {
namespace {

TEST(IniInteger, AcceptedFormsOnly) {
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
}

}  // namespace
}  // namespace paxtrim
