// The balance readout's four texts judged against the aircraft as the simulator loads the saved
// file: the figures read out of the texts must be the simulator's, rounded as shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "simulator_aircraft.h"

namespace paxtrim::simulator {

struct Readout {
  std::string weight, centre, lateral, fuel;
};

// A figure as shown, "12,345.6", and its decimals.
struct ShownFigure {
  double value = NAN;
  int decimals = 0;
};

inline ShownFigure ShownNumber(const std::string& text) {
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(-?\d{1,3}(,\d{3})*(\.\d+)?)"))) << "digits grouped: " << text;
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  const std::size_t point = digits.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  return {std::atof(digits.c_str()), decimals};
}

// The figure in text after prefix up to suffix, or none where the text is not of that form.
inline std::optional<std::string> Between(const std::string& text, const std::string& prefix,
                                          const std::string& suffix) {
  if (text.compare(0, prefix.size(), prefix) != 0 || text.size() < prefix.size() + suffix.size()) return std::nullopt;
  if (text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) return std::nullopt;
  return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// Rounded to its decimals half away from zero, as the overweight question rounds.
inline void ExpectNear(const ShownFigure& shown, double expected, const std::string& what) {
  const double scale = std::pow(10.0, shown.decimals);
  const double rounded = std::round(expected * scale) / scale;
  EXPECT_NEAR(shown.value, rounded, 1e-9 * std::max(1.0, std::fabs(expected)))
      << what << ": shown " << shown.value << ", is " << expected;
}

// "1.51 ft aft of the datum" for -1.514, "at the datum" for what rounds to 0.00.
inline void ExpectOffset(const std::string& text, double feet, const std::string& prefix, const char* negative,
                         const char* positive, const std::string& none, const std::string& what) {
  if (std::fabs(feet) < 0.005 - 1e-9) {
    EXPECT_EQ(text, prefix + none) << what << " " << feet;
    return;
  }
  const std::string word = feet < 0 ? negative : positive;
  const std::size_t ft = text.find(" ft ");
  ASSERT_NE(ft, std::string::npos) << what << ": " << text;
  EXPECT_EQ(text.substr(ft), " ft " + word) << what << ": " << text;
  const auto figure = Between(text.substr(0, ft), prefix, "");
  ASSERT_TRUE(figure) << what << ": " << text;
  EXPECT_TRUE(std::regex_match(*figure, std::regex(R"(\d+\.\d\d)"))) << what << ": two decimals in " << text;
  EXPECT_LE(std::fabs(std::atof(figure->c_str()) - std::fabs(feet)), 0.005 + 1e-9) << what << ": " << text;
}

inline constexpr char kNotGiven[] = "  not given in Aircraft.cfg";

inline void ExpectReadoutOf(const LoadedAircraft& aircraft, const Readout& shown, const std::string& what) {
  SCOPED_TRACE(what);
  if (!aircraft.emptyWeight) {
    EXPECT_EQ(shown.weight, std::string("Weight before fuel:") + kNotGiven);
    EXPECT_EQ(shown.centre, std::string("CG:") + kNotGiven);
    EXPECT_EQ(shown.lateral, std::string("CG:") + kNotGiven);
    EXPECT_EQ(shown.fuel, std::string("Fuel that still fits:") + kNotGiven);
    return;
  }
  const double gross = *aircraft.emptyWeight + Payload(aircraft);

  // The pounds and the kilograms by the kilogram rule, 200 lb to 441 kg truncated, of whole pounds.
  const std::size_t equals = shown.weight.find(" lbs = ");
  ASSERT_NE(equals, std::string::npos) << shown.weight;
  const auto pounds = Between(shown.weight.substr(0, equals), "Weight before fuel:  ", "");
  const auto kilograms = Between(shown.weight.substr(equals), " lbs = ", " kg");
  ASSERT_TRUE(pounds && kilograms) << shown.weight;
  const ShownFigure grossShown = ShownNumber(*pounds);
  ExpectNear(grossShown, gross, "weight before fuel");
  EXPECT_EQ(ShownNumber(*kilograms).value, static_cast<double>(std::llround(gross) * 200 / 441)) << shown.weight;

  const Position cg = CentreOfGravity(aircraft);
  if (aircraft.emptyLongitudinal) {
    ExpectOffset(shown.centre, cg.longitudinal, "CG:  ", "aft of the datum", "forward of the datum", "at the datum",
                 "CG along");
  } else {
    EXPECT_EQ(shown.centre, std::string("CG:") + kNotGiven);
  }
  if (aircraft.emptyLateral) {
    ExpectOffset(shown.lateral, cg.lateral, "CG:  ", "left of the centreline", "right of the centreline",
                 "on the centreline", "CG across");
  } else {
    EXPECT_EQ(shown.lateral, std::string("CG:") + kNotGiven);
  }

  if (!aircraft.maxGrossWeight) {
    EXPECT_EQ(shown.fuel, std::string("Fuel that still fits:") + kNotGiven);
    return;
  }
  // Told from the weight as shown, so that the two figures add up to the maximum as shown.
  const double scale = std::pow(10.0, grossShown.decimals);
  const double room = std::round(*aircraft.maxGrossWeight * scale) / scale - grossShown.value;
  if (const auto over = Between(shown.fuel, "Over the maximum gross weight by ", " lbs")) {
    EXPECT_LT(room, 0) << shown.fuel;
    EXPECT_GT(gross, *aircraft.maxGrossWeight) << shown.fuel;
    ExpectNear(ShownNumber(*over), -room, "over by");
    return;
  }
  // Gallons of the fuel the file names, whole ones that fit.
  const double perGallon = aircraft.fuelType == 1 ? 6.0 : aircraft.fuelType == 2 ? 6.7 : 0;
  const std::string prefix = "Fuel that still fits:  ";
  const auto fits = perGallon ? Between(shown.fuel.substr(0, shown.fuel.find(" lbs = ")), prefix, "")
                              : Between(shown.fuel, prefix, " lbs");
  ASSERT_TRUE(fits) << shown.fuel;
  EXPECT_GE(room, 0) << shown.fuel;
  EXPECT_LE(gross, *aircraft.maxGrossWeight) << shown.fuel;
  const ShownFigure fuel = ShownNumber(*fits);
  ExpectNear(fuel, room, "fuel that fits");
  if (perGallon) {
    const auto gallons = Between(shown.fuel.substr(shown.fuel.find(" lbs = ")), " lbs = ", " US gal");
    ASSERT_TRUE(gallons) << shown.fuel;
    EXPECT_EQ(ShownNumber(*gallons).value, std::floor(fuel.value / perGallon)) << shown.fuel;
  }
}

}  // namespace paxtrim::simulator
