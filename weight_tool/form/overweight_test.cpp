#include "overweight.h"
#include "shown_weight.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace paxtrim {
namespace {

TEST(Overweight, NamesBothFiguresInPoundsAndKilograms) {
  EXPECT_EQ(OverweightQuestion({6340, 9850}, 3988),
            "The payload brings the aircraft to 10,328 lbs (4,683 kg) before fuel, above its maximum gross weight of "
            "9,850 lbs (4,467 kg). Save anyway?");
  // Fractions of a pound shown rounded where whole pounds and kilograms tell the figures apart.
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

// The figures shown agree with the question: pounds with as many decimals as tell the two apart,
// kilograms (cut toward zero) with as many as tell theirs apart; nothing asked where even a
// thousandth of a pound does not.
TEST(Overweight, ShowsAsManyDecimalsAsTellTheFiguresApart) {
  const struct {
    double empty, maximum;
    std::int64_t payload;
    const char* figures;  // gross lbs, kg, maximum lbs, kg; empty where nothing is asked
  } cases[] = {
      {8850.4, 9850, 1000, "9,850.4 4,467.3 9,850.0 4,467.1"},
      // 9,851 and 9,850 lbs are both 4,467 kg; 9,850.5 rounds half away from zero.
      {9850.5, 9850, 0, "9,851 4,467.5 9,850 4,467.1"},
      {9850.5, 9850.4, 0, "9,851 4,467.5 9,850 4,467.1"},
      // 9,850.1 and 9,850.0 lbs are both 4,467.1 kg.
      {9850.06, 9850, 0, "9,850.1 4,467.16 9,850.0 4,467.12"},
      {9850.004, 9850, 0, "9,850.004 4,467.121 9,850.000 4,467.120"},
      {9850.0004, 9850, 0, ""},
      // -0.4 rounds to 0; -1 lb is 0 kg.
      {-0.4, -1, 0, "0 0.0 -1 -0.4"},
      {1e14, 1e14 - 0.5, 0, "100,000,000,000,000.0 45,351,473,922,902.4 99,999,999,999,999.5 45,351,473,922,902.2"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> question = OverweightQuestion({c.empty, c.maximum}, c.payload);
    std::string figures;
    if (question) {
      char lbs[32], kg[32], maxLbs[32], maxKg[32];
      ASSERT_EQ(std::sscanf(question->c_str(),
                            "The payload brings the aircraft to %31s lbs (%31s kg) before fuel, above its maximum "
                            "gross weight of %31s lbs (%31s kg). Save anyway?",
                            lbs, kg, maxLbs, maxKg),
                4)
          << *question;
      figures = std::string(lbs) + " " + kg + " " + maxLbs + " " + maxKg;
    }
    EXPECT_EQ(figures, c.figures) << c.empty << " " << c.maximum;
  }
  // At the largest figures asked about, within 64 bits (the sanitizers watch natively).
  EXPECT_NE(OverweightQuestion({1e15, 1e15 - 0.5}, 0), std::nullopt);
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
