/*
 * Checks the decimal parser against a table of texts and exact results, where an empty value means
 * the text must be refused.
 */
#include "ini_decimal.h"

#include <gtest/gtest.h>

#include <optional>

namespace paxtrim {
namespace {

// Refusals come from what follows the number as much as from the number: "9,850" stops at the
// comma, and in "6340 / 2" one slash starts no comment. "1e999" is well formed but overflows to
// infinity.
TEST(IniDecimal, NumbersAsAircraftFilesWriteThem) {
  // clang-format off
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"9850", 9850},         {"5210 ", 5210},         {"  1212", 1212},        {"-15.0", -15},
      {"-.5", -0.5},          {"+3.", 3},              {"0.970", 0.97},         {"1.2e3", 1200},
      {"7E-1", 0.7},          {"12e", {}},             {"12e+", {}},
      {"-15.0, 0, 0       // (feet) longitudinal", {}},
      {"6340 // lbs", 6340},  {"6340\t; lbs", 6340},   {"6340;", 6340},         {"6340//", 6340},
      {"", {}},               {"  ", {}},              {"-", {}},               {".", {}},
      {"+.", {}},             {"abc", {}},             {"9850 lbs", {}},        {"9,850", {}},
      {"98 50", {}},          {"0x1A", {}},            {"$1A", {}},             {"1e999", {}},
      {"nan", {}},            {"inf", {}},             {"6340 / 2", {}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ParseIniDecimal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace paxtrim
