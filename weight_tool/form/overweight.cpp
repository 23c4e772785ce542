#include "overweight.h"

#include <cmath>

#include "form_texts.h"
#include "shown_weight.h"

namespace paxtrim {
namespace {

// Far beyond any aircraft, and within what whole pounds in 64 bits hold exactly.
constexpr double kLargestWeight = 1e15;

}  // namespace

std::string GroupedDigits(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(value);
  if (negative) digits.erase(0, 1);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return negative ? "-" + digits : digits;
}

std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload) {
  if (!limits.emptyWeight || !limits.maxGrossWeight) return std::nullopt;
  const double gross = *limits.emptyWeight + static_cast<double>(payload);
  const double maximum = *limits.maxGrossWeight;
  if (!(gross > maximum)) return std::nullopt;
  if (std::fabs(gross) > kLargestWeight || std::fabs(maximum) > kLargestWeight) return std::nullopt;
  // Decided on the pounds as shown, as the window's balance readout decides it.
  const auto [grossShown, maximumShown] = ShownApart(gross, maximum);
  if (!(grossShown.value > maximumShown.value)) return std::nullopt;
  const auto [grossKilograms, maximumKilograms] = ShownKilogramsApart(grossShown, maximumShown);
  return texts::Formatted(texts::kOverweightQuestionFormat, grossShown.text.c_str(), grossKilograms.text.c_str(),
                          maximumShown.text.c_str(), maximumKilograms.text.c_str());
}

}  // namespace paxtrim
