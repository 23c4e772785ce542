// Pounds as the window and its questions show them: whole and digits grouped, unless a figure
// shown beside them would then read the same while it is not the same; both then take as many
// decimals as tell them apart. What is decided of them (over, under, by how much) is decided on
// what is shown, so that the words never contradict the figures.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace paxtrim {

// Far beyond any aircraft, and within what whole pounds in 64 bits hold exactly: a figure past it
// in the file is taken as none.
inline constexpr double kLargestShownWeight = 1e15;

// "10,328", "-1,234".
std::string GroupedDigits(std::int64_t value);

struct ShownPounds {
  std::string text;  // "9,850", "9,850.4", "-1,234"
  double value;      // the figure as shown
  int decimals;
};

ShownPounds ShownWhole(double pounds);
// The first of a pair shown with the decimals that tell it from the second, and the second so.
std::pair<ShownPounds, ShownPounds> ShownApart(double pounds, double other);
// The kilograms of shown pounds, digits grouped.
std::string ShownKilograms(const ShownPounds& pounds);
// The kilograms of two shown figures set against each other, cut toward zero as every kilogram
// figure is, to the pounds' decimals or one more where that tells them apart: 9,850.4 and 9,850.0
// lbs are 4,467.3 and 4,467.1 kg, 9,851 and 9,850 lbs are 4,467.5 and 4,467.1 kg.
std::pair<ShownPounds, ShownPounds> ShownKilogramsApart(const ShownPounds& pounds, const ShownPounds& other);
// A difference of shown figures, with their decimals.
ShownPounds ShownDifference(const ShownPounds& from, const ShownPounds& to);

}  // namespace paxtrim
