// Figures the window sets against each other ("above its maximum", say) are compared as shown
// and written with the fewest decimals that tell them apart, so that what it says of them holds
// for what it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace paxtrim {

// Beyond a thousandth of a pound or a foot no figure is worth a word.
inline constexpr int kMostDecimals = 3;

// A figure as shown: value rounded to `decimals` places, half away from zero, counted in its
// last place (9850.45 at one decimal is 98505). Showable where that count is below 2^53, within
// what a double holds exactly.
std::int64_t ShownUnits(double value, int decimals);
bool ShowableIn(double value, int decimals);

// Shown units written out: the whole part grouped in threes, then the decimals ("9,850.4",
// "-0.5").
std::string ShownText(std::int64_t units, int decimals);

// "10,328", "-1,234".
std::string GroupedDigits(std::int64_t value);

// The fewest decimals, from 0 to kMostDecimals, for which apart(decimals) holds; nullopt where
// none does.
template <typename Apart>
std::optional<int> FewestDecimals(Apart apart) {
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals)
    if (apart(decimals)) return decimals;
  return std::nullopt;
}

}  // namespace paxtrim
