/*
 * Pins the kilogram rule, the seat draw, the tail layout, the sums and the label wording to exact
 * values. Expected results are mostly literals, and the kilogram rule is also compared with a
 * floating-point division. The tests share no state and can run in any order.
 */
#include "station_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace paxtrim {
namespace {

// The small cases sit around a change of the result: 2 lb is 400 / 441, so 0, and 3 lb is 600 /
// 441, so 1. The negative ones show that the cut goes toward zero, -3 giving -1 and not -2.
TEST(PoundsToKilograms, ConvertsByTheKilogramRule) {
  // clang-format off
  const struct {
    std::int64_t pounds, kilograms;
  } cases[] = {
      {0, 0},     {2, 0},       {3, 1},           {150, 68},         {199, 90},
      {400, 181}, {441, 200},   {3988, 1808},     {-3, -1},          {-441, -200},
      {INT32_MAX, 973915486},   {INT32_MIN, -973915486},
      {16LL * INT32_MAX, 15582647778LL},  // a hand-edited 64-bit sum
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(PoundsToKilograms(c.pounds), c.kilograms) << c.pounds;
}

// The integer form must agree with dividing by 2.205 and truncating, over the whole 32-bit range.
TEST(PoundsToKilograms, AgreesWithDivisionBy2205AcrossThe32BitRange) {
  // A failed ASSERT_EQ returns from this lambda only, so the loops go on to the next value.
  auto check = [](std::int64_t p) {
    // Stored, so that x87 code rounds the quotient to double as well.
    volatile double quotient = static_cast<double>(p) / 2.205;
    ASSERT_EQ(PoundsToKilograms(p), static_cast<std::int64_t>(quotient)) << p;
  };
  for (std::int64_t p = -100000; p <= 100000; ++p) check(p);
  // Near every exact multiple of 441 is where truncation could differ.
  for (std::int64_t k = INT32_MIN / 441; k <= INT32_MAX / 441; k += 997)
    for (std::int64_t d = -1; d <= 1; ++d) check(k * 441 + d);
  // The sampled multiples reach neither end of the range: the lowest value they check is
  // -2147483458.
  check(INT32_MAX);
  check(INT32_MIN);
}

TEST(RandomSeatWeight, FollowsTheClockSeededGenerator) {
  // clang-format off
  const struct {
    UtcTimeOfDay now;
    std::int32_t weight;
  } cases[] = {
      {{0, 0, 0, 0}, 150},     {{0, 0, 0, 1}, 151},     {{23, 59, 59, 999}, 186},
      {{12, 34, 56, 789}, 174}, {{7, 5, 3, 250}, 171},  {{18, 0, 0, 0}, 153},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(RandomSeatWeight(c.now), c.weight)
        << c.now.hour << ":" << c.now.minute << ":" << c.now.second << "." << c.now.millisecond;
  }
}

TEST(RandomSeatWeight, StaysWithin150To199AllDay) {
  int lowest = 1000, highest = 0;
  // The step shares no factor with 1000, so the millisecond part takes all its values over the day
  // instead of repeating a few.
  for (int ms = 0; ms < 86400000; ms += 4999) {
    const std::int32_t w = RandomSeatWeight({ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000});
    lowest = std::min(lowest, w);
    highest = std::max(highest, w);
  }
  // Equality, not a bound, also proves that both ends of the range are really drawn.
  EXPECT_EQ(lowest, 150);
  EXPECT_EQ(highest, 199);
}

TEST(StationTable, TailsHaveTheSimulatorsFieldLayout) {
  StationTails tails;
  InitStationTable(tails);
  EXPECT_EQ(tails[0], ",   6.15, -1.14, -0.16, Pilot\"");
  EXPECT_EQ(tails[13], ", -14.60,   0.0, -0.81, Baggage area rear\"");
  for (int i = 0; i < kStationCount; ++i) {
    const std::string& t = tails[i];
    // The name starts at offset 24, so the shortest tail, Pilot and its quote, has 24 + 6 = 30
    // characters.
    EXPECT_GE(t.size(), 30u) << i;
    EXPECT_LE(t.size(), 44u) << i;
    // comma, 7-wide offset, comma, 6-wide, comma, 6-wide, comma and blank, name, quote
    EXPECT_EQ(t[0], ',') << i;
    EXPECT_EQ(t[8], ',') << i;
    EXPECT_EQ(t[15], ',') << i;
    EXPECT_EQ(t.substr(22, 2), ", ") << i;
    EXPECT_EQ(t.back(), '"') << i;
    // The first quote found is the last character, so no name holds one that would end the string
    // early.
    EXPECT_EQ(t.find('"'), t.size() - 1) << i;
  }
}

// Stations 11 and 12 lie on either side of the border between seats and baggage: the seats give
// 170 + 5 = 175, and all stations 175 + 400 - 5 = 570.
TEST(Sums, PassengerCountsSeatsOnlyAndTotalCountsAll) {
  StationWeights w{};
  w[0] = 170;
  w[11] = 5;
  w[12] = 400;
  w[15] = -5;
  EXPECT_EQ(PassengerWeight(w), 175);
  EXPECT_EQ(TotalWeight(w), 570);
}

TEST(Sums, AreFormedIn64Bits) {
  StationWeights w;
  w.fill(INT32_MAX);
  EXPECT_EQ(PassengerWeight(w), 12LL * INT32_MAX);
  EXPECT_EQ(TotalLabelText(TotalWeight(w)), "TOTAL WEIGHT:  34359738352 LBS = 15582647778 KG");
}

TEST(LabelTexts, ReadExactlyAsTheWindowShowsThem) {
  EXPECT_EQ(PassengerLabelText(0), "0 lbs = 0 kg");
  EXPECT_EQ(PassengerLabelText(-3), "-3 lbs = -1 kg");
  EXPECT_EQ(TotalLabelText(0), "TOTAL WEIGHT:  0 LBS = 0 KG");
  // Twelve seats at the highest draw and four baggage areas at kBaggageMax: 2388 + 1600 = 3988.
  EXPECT_EQ(TotalLabelText(12 * 199 + 4 * 400), "TOTAL WEIGHT:  3988 LBS = 1808 KG");
  EXPECT_EQ(BaggageLabelText(0, 400), "Baggage Area Nose:  400 lbs = 181 kg");
  EXPECT_EQ(BaggageLabelText(1, 1), "Baggage Area Rear:  1 lbs = 0 kg");
  EXPECT_EQ(BaggageLabelText(2, 441), "Baggage Area L Wing:  441 lbs = 200 kg");
  EXPECT_EQ(BaggageLabelText(3, 3), "Baggage Area R Wing:  3 lbs = 1 kg");
  EXPECT_EQ(BaggageSmallLabelText(400), "400 lbs");
}

}  // namespace
}  // namespace paxtrim
