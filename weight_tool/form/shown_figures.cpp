/*
 * Turns a value into a whole count of its last decimal place and writes that count as grouped
 * text, so figures can be compared by the same integers that are shown.
 */
#include "shown_figures.h"

#include <cmath>

namespace paxtrim {
namespace {

constexpr double kLargestUnits = 9007199254740992.0;  // 2^53

std::int64_t PowerOfTen(int decimals) {
  std::int64_t p = 1;
  while (decimals-- > 0) p *= 10;
  return p;
}

}  // namespace

bool ShowableIn(double value, int decimals) {
  // Check this before ShownUnits: llround has no defined result for a value outside its range. NaN
  // fails the comparison too.
  return std::fabs(value) * static_cast<double>(PowerOfTen(decimals)) < kLargestUnits;
}

std::int64_t ShownUnits(double value, int decimals) {
  return std::llround(value * static_cast<double>(PowerOfTen(decimals)));
}

std::string ShownText(std::int64_t units, int decimals) {
  if (decimals == 0) return GroupedDigits(units);
  const std::int64_t scale = PowerOfTen(decimals);
  const std::int64_t whole = units / scale, part = units % scale;
  std::string fraction = std::to_string(part < 0 ? -part : part);
  // Restores leading zeros: 9850004 units at three decimals leave a part of 4, written "004".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  // -0.5 has no minus sign in its whole part.
  return (units < 0 && whole == 0 ? "-" : "") + GroupedDigits(whole) + "." + fraction;
}

std::string GroupedDigits(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(value);
  // The sign is cut from the text because negating the most negative value would overflow.
  if (negative) digits.erase(0, 1);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return negative ? "-" + digits : digits;
}

}  // namespace paxtrim
