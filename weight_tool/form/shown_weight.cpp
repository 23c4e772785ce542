#include "shown_weight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "form_texts.h"
#include "station_table.h"

namespace paxtrim {
namespace {

// Commas between the thousands of a run of digits.
std::string Grouped(std::string digits) {
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// Past a thousandth of a pound two figures count as the same.
constexpr int kMostDecimals = 3;
// Counts of a last decimal that a double holds exactly: 2^53.
constexpr double kExactUnits = 9007199254740992.0;

// Rounded half away from zero, as the overweight question rounds whole pounds.
ShownPounds Shown(double pounds, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double units = std::round(std::fabs(pounds) * scale);
  std::string text = texts::Formatted("%.0f", units);
  if (decimals > 0) {
    if (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, ".");
  }
  const std::size_t point = std::min(text.find('.'), text.size());
  text = Grouped(text.substr(0, point)) + text.substr(point);
  const bool negative = units != 0 && pounds < 0;
  const double value = units / scale;
  return {negative ? "-" + text : text, negative ? -value : value, decimals};
}

// Kilograms of shown pounds to the decimals given; none where their count would pass kExactUnits.
std::optional<ShownPounds> KilogramsAt(const ShownPounds& pounds, int decimals) {
  const double scale = std::pow(10.0, decimals);
  if (!(std::fabs(pounds.value) * scale < kExactUnits)) return std::nullopt;
  return Shown(static_cast<double>(PoundsToKilograms(std::llround(pounds.value * scale))) / scale, decimals);
}

}  // namespace

std::string GroupedDigits(std::int64_t value) {
  // The magnitude of the most negative value does not fit its type; its digits do.
  std::string digits = std::to_string(value);
  if (value >= 0) return Grouped(digits);
  return "-" + Grouped(digits.substr(1));
}

ShownPounds ShownWhole(double pounds) { return Shown(pounds, 0); }

std::pair<ShownPounds, ShownPounds> ShownApart(double pounds, double other) {
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    const ShownPounds a = Shown(pounds, decimals), b = Shown(other, decimals);
    if (a.text != b.text) return {a, b};
  }
  return {ShownWhole(pounds), ShownWhole(other)};
}

std::string ShownKilograms(const ShownPounds& pounds) {
  return GroupedDigits(PoundsToKilograms(std::llround(pounds.value)));
}

std::pair<ShownPounds, ShownPounds> ShownKilogramsApart(const ShownPounds& pounds, const ShownPounds& other) {
  const int decimals = std::max(pounds.decimals, other.decimals);
  for (int d = decimals; d <= decimals + 1; ++d) {
    const auto a = KilogramsAt(pounds, d), b = KilogramsAt(other, d);
    if (a && b && a->text != b->text) return {*a, *b};
  }
  // Alike even so, or too large for decimals.
  const auto a = KilogramsAt(pounds, decimals), b = KilogramsAt(other, decimals);
  if (a && b) return {*a, *b};
  return {ShownWhole(static_cast<double>(PoundsToKilograms(std::llround(pounds.value)))),
          ShownWhole(static_cast<double>(PoundsToKilograms(std::llround(other.value))))};
}

ShownPounds ShownDifference(const ShownPounds& from, const ShownPounds& to) {
  return Shown(to.value - from.value, std::max(from.decimals, to.decimals));
}

}  // namespace paxtrim
