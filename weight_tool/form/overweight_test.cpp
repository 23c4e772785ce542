#include "overweight.h"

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

// The figures shown agree with the question: as many decimals as tell both pairs apart, the same
// for all four; none asked where even the last decimal shown cannot tell them apart.
TEST(Overweight, ShowsAsManyDecimalsAsTellTheFiguresApart) {
  const struct {
    double empty, maximum;
    std::int64_t payload;
    const char* figures;  // gross lbs, kg, maximum lbs, kg; empty where nothing is asked
  } cases[] = {
      {8850.4, 9850, 1000, "9,850.4 4,467.3 9,850.0 4,467.1"},
      // 9,851 and 9,850 lbs are both 4,467 kg.
      {9850.5, 9850, 0, "9,850.5 4,467.3 9,850.0 4,467.1"},
      // 9,850.1 and 9,850.0 lbs are both 4,467.1 kg.
      {9850.06, 9850, 0, "9,850.06 4,467.14 9,850.00 4,467.12"},
      {9850.004, 9850, 0, "9,850.004 4,467.121 9,850.000 4,467.120"},
      {9850.0004, 9850, 0, ""},
      // Whole pounds 9,851 (half away from zero) and 9,850, then 9,850.5 and 9,850.4, are the same kilograms.
      {9850.5, 9850.4, 0, "9,850.50 4,467.34 9,850.40 4,467.30"},
      {-0.4, -1, 0, "-0.4 -0.1 -1.0 -0.4"},
      {1e14, 1e14 - 0.5, 0, "100,000,000,000,000.0 45,351,473,922,902.4 99,999,999,999,999.5 45,351,473,922,902.2"},
      // A tenth of a pound is past what a double holds exactly at this size.
      {1e15, 1e15 - 0.5, 0, ""},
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
}

}  // namespace
}  // namespace paxtrim
