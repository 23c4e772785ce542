/*
 * Checks the rounding, grouping and choice of decimals behind the figures shown, from plain values
 * and without a form.
 */
#include "shown_figures.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace paxtrim {
namespace {

TEST(ShownFigures, GroupsDigitsInThrees) {
  // The edges are three digits against four, a minus sign that must not count as a digit (-100
  // takes no comma), and the value whose magnitude does not fit its type.
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {-1234, "-1,234"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {-100, "-100"},
               {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(GroupedDigits(c.value), c.text) << c.value;
}

TEST(ShownFigures, RoundsHalfAwayFromZeroAndWritesEveryDecimal) {
  // -0.4 needs its sign although its whole part is 0, and -0.04 at three decimals needs a padding
  // zero. 0.0004 rounds to no units but still shows all three decimals.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{9850.45, 0, "9,850"},    {9850.5, 0, "9,851"},
               {-9850.5, 0, "-9,851"},   {9850, 1, "9,850.0"},
               {8850.4, 1, "8,850.4"},   {0.05, 2, "0.05"},
               {-0.4, 1, "-0.4"},        {-0.04, 3, "-0.040"},
               {-1234.5, 1, "-1,234.5"}, {1234567.125, 3, "1,234,567.125"},
               {0.0004, 3, "0.000"}};
  for (const auto& c : cases)
    EXPECT_EQ(ShownText(ShownUnits(c.value, c.decimals), c.decimals), c.text) << c.value << " at " << c.decimals;
}

TEST(ShownFigures, TakesTheFewestDecimalsThatTellApart) {
  // Decimals are tried upwards from 0, so 2 is the first accepted here. When each of 0 to 3 is
  // refused, there is no result.
  EXPECT_EQ(FewestDecimals([](int d) { return d >= 2; }), 2);
  EXPECT_EQ(FewestDecimals([](int) { return true; }), 0);
  EXPECT_EQ(FewestDecimals([](int) { return false; }), std::nullopt);
}

}  // namespace
}  // namespace paxtrim
