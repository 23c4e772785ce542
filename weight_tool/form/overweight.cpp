/*
 * Adds the payload to the empty weight and words a question when the sum exceeds the maximum,
 * first as exact values and then as the rounded pounds the user will read.
 */
#include "overweight.h"

#include <cmath>

#include "form_texts.h"
#include "shown_weight.h"

namespace paxtrim {

std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload) {
  if (!limits.emptyWeight || !limits.maxGrossWeight) return std::nullopt;
  const double gross = *limits.emptyWeight + static_cast<double>(payload);
  const double maximum = *limits.maxGrossWeight;
  // Written as a negation so that a NaN figure also ends here, without a question.
  if (!(gross > maximum)) return std::nullopt;
  if (std::fabs(gross) > kLargestShownWeight || std::fabs(maximum) > kLargestShownWeight) return std::nullopt;
  // Decided on the pounds as shown, as the window's balance readout decides it.
  const auto [grossShown, maximumShown] = ShownApart(gross, maximum);
  // 9,850.0004 against 9,850 looks alike even at three decimals, so nothing is asked.
  if (!(grossShown.value > maximumShown.value)) return std::nullopt;
  const auto [grossKilograms, maximumKilograms] = ShownKilogramsApart(grossShown, maximumShown);
  return texts::Formatted(texts::kOverweightQuestionFormat, grossShown.text.c_str(), grossKilograms.text.c_str(),
                          maximumShown.text.c_str(), maximumKilograms.text.c_str());
}

}  // namespace paxtrim
