#include "overweight.h"

#include <cmath>

#include "form_texts.h"
#include "station_table.h"

namespace paxtrim {
namespace {

// Far beyond any aircraft, and within what whole pounds in 64 bits hold exactly.
constexpr double kLargestWeight = 1e15;

// Kilograms of shown pounds, in the same last place.
std::int64_t ShownKilograms(double pounds, int decimals) { return PoundsToKilograms(ShownUnits(pounds, decimals)); }

}  // namespace

std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload) {
  if (!limits.emptyWeight || !limits.maxGrossWeight) return std::nullopt;
  const double gross = *limits.emptyWeight + static_cast<double>(payload);
  const double maximum = *limits.maxGrossWeight;
  if (!(gross > maximum)) return std::nullopt;
  if (std::fabs(gross) > kLargestWeight || std::fabs(maximum) > kLargestWeight) return std::nullopt;
  const std::optional<int> decimals = FewestDecimals([&](int d) {
    return ShowableIn(gross, d) && ShowableIn(maximum, d) && ShownUnits(gross, d) > ShownUnits(maximum, d) &&
           ShownKilograms(gross, d) > ShownKilograms(maximum, d);
  });
  if (!decimals) return std::nullopt;
  const int d = *decimals;
  return texts::Formatted(texts::kOverweightQuestionFormat, ShownText(ShownUnits(gross, d), d).c_str(),
                          ShownText(ShownKilograms(gross, d), d).c_str(), ShownText(ShownUnits(maximum, d), d).c_str(),
                          ShownText(ShownKilograms(maximum, d), d).c_str());
}

}  // namespace paxtrim
