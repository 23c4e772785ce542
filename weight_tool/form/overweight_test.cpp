#include "overweight.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace paxtrim {
namespace {

TEST(Overweight, NamesBothFiguresInPoundsAndKilograms) {
  EXPECT_EQ(OverweightQuestion({6340, 9850}, 3988),
            "The payload brings the aircraft to 10,328 lbs (4,683 kg) before fuel, above its maximum gross weight of "
            "9,850 lbs (4,467 kg). Save anyway?");
  // Fractions of a pound shown rounded; the comparison is on the figures as the file gives them.
  EXPECT_EQ(OverweightQuestion({6340.6, 1000.4}, 0),
            "The payload brings the aircraft to 6,341 lbs (2,875 kg) before fuel, above its maximum gross weight of "
            "1,000 lbs (453 kg). Save anyway?");
  EXPECT_EQ(OverweightQuestion({9850, 9850}, 0), std::nullopt);
  EXPECT_EQ(OverweightQuestion({9850, 9850.5}, 0), std::nullopt);
  EXPECT_NE(OverweightQuestion({9850.5, 9850}, 0), std::nullopt);
  EXPECT_EQ(OverweightQuestion({{}, 9850}, 99999), std::nullopt);
  EXPECT_EQ(OverweightQuestion({6340, {}}, 99999), std::nullopt);
  EXPECT_EQ(OverweightQuestion({6340, 9850}, -99999), std::nullopt);
}

// A figure no aircraft has is a corrupt file, whose weights cannot be put in figures: no question.
TEST(Overweight, AsksNothingOfAFigureNoAircraftHas) {
  EXPECT_EQ(OverweightQuestion({6340, -1e300}, 3988), std::nullopt);
  EXPECT_EQ(OverweightQuestion({1e300, 9850}, 3988), std::nullopt);
}

TEST(Overweight, GroupsDigitsInThrees) {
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

}  // namespace
}  // namespace paxtrim
