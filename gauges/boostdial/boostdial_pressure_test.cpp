/*
 * Checks how a raw pressure becomes the inches a needle shows, by calling the value callback
 * directly on variables built here, without a host. The expected scale is 1040 raw units to the
 * inch, with everything under 10 inches shown as 5 and everything over 40 as 40. A table pins
 * single values and both limits, a sweep covers the range between them, and a last test checks
 * that the input stays untouched.
 */
#include "boostdial_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

double Show(double raw) {
  gauge::TokenVariable variable = {boostdial::kLeftEngineToken, 0, 0, raw, {0, 0}};
  return boostdial::ManifoldPressure(&variable);
}

// EXPECT_EQ compares doubles exactly, so in-range results are written as the same division by
// 1040. NaN of either sign must read 5, the bottom mark.
TEST(ManifoldPressure, TurnsRawUnitsIntoInchesOfMercury) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double raw, inches;
  } cases[] = {
      {0.0, 5.0},
      {-0.0, 5.0},
      {-1.0, 5.0},
      {-41600.0, 5.0},
      {std::numeric_limits<double>::denorm_min(), 5.0},
      {5200.0, 5.0},  // 5 inches itself: below 10, so the bottom mark
      {10399.0, 5.0},
      {10399.999, 5.0},
      {10400.0, 10.0},  // the tie stays
      {10401.0, 10401.0 / 1040.0},
      {12345.0, 12345.0 / 1040.0},
      {20800.0, 20.0},
      {31200.0, 30.0},
      {41599.0, 41599.0 / 1040.0},
      {41600.0, 40.0},  // the tie stays
      {41600.001, 40.0},
      {41601.0, 40.0},
      {1e300, 40.0},
      {std::numeric_limits<double>::max(), 40.0},
      {-std::numeric_limits<double>::max(), 5.0},
      {kInf, 40.0},
      {-kInf, 5.0},
      {std::numeric_limits<double>::quiet_NaN(), 5.0},
      {-std::numeric_limits<double>::quiet_NaN(), 5.0},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(c.raw), c.inches) << "raw " << c.raw;
}

TEST(ManifoldPressure, NeverRestsBetweenTheFiveAndTheTenMark) {
  double before = 5.0;
  // 7.25 is exact in binary, so the sum gathers no rounding error. The sweep passes both 10400 and
  // 41600, and a reading may never fall as raw rises.
  for (double raw = -2000.0; raw <= 50000.0; raw += 7.25) {
    const double inches = Show(raw);
    ASSERT_TRUE(inches == 5.0 || (inches >= 10.0 && inches <= 40.0)) << "raw " << raw << " shows " << inches;
    ASSERT_GE(inches, before) << "raw " << raw;
    before = inches;
  }
}

TEST(ManifoldPressure, ReadsOnlyTheVariableItIsHanded) {
  // The other fields hold non-zero patterns, so a result that drew on them would miss 31200 / 1040
  // = 30.
  gauge::TokenVariable variable = {boostdial::kRightEngineToken, 0xAAAAAAAAu, 0x55555555u, 31200.0,
                                   {0x12345678u, 0x9ABCDEF0u}};
  const gauge::TokenVariable before = variable;
  EXPECT_EQ(boostdial::ManifoldPressure(&variable), 30.0);
  EXPECT_EQ(std::memcmp(&variable, &before, sizeof variable), 0) << "the variable was written";
}

}  // namespace
