/*
 * Fills in the station tails, draws a seat weight from the time of day, sums the payload and words
 * the labels. Weights pass through one of the two sums to a label function, which converts the
 * pounds itself, so callers hand over pounds only. No function here keeps state between calls.
 */
#include "station_table.h"

#include "form_texts.h"

namespace paxtrim {

void InitStationTable(StationTails& tails) {
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
}

std::int32_t RandomSeatWeight(const UtcTimeOfDay& now) {
  std::uint32_t seed =
      static_cast<std::uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond);
  seed = seed * 134775813u + 1u;
  // The upper 32 bits of the product scale the seed to 0..49. One millisecond after midnight the
  // seed becomes 134775814; times 50 that is 6738790700, which shifts down to 1, so the seat
  // weighs 151.
  const std::uint64_t draw = (static_cast<std::uint64_t>(seed) * 50u) >> 32;
  return 150 + static_cast<std::int32_t>(draw);
}

// Multiplying comes first because 200 / 441 alone is 0 in integers.
std::int64_t PoundsToKilograms(std::int64_t pounds) { return pounds * 200 / 441; }

std::int64_t PassengerWeight(const StationWeights& weights) {
  std::int64_t sum = 0;
  for (int i = 0; i < kSeatCount; ++i) sum += weights[i];
  return sum;
}

std::int64_t TotalWeight(const StationWeights& weights) {
  std::int64_t sum = 0;
  for (std::int32_t w : weights) sum += w;
  return sum;
}

namespace {

// Pounds and their kilograms into a format of two long longs.
std::string WithKilograms(const char* format, std::int64_t pounds) {
  return texts::Formatted(format, static_cast<long long>(pounds), static_cast<long long>(PoundsToKilograms(pounds)));
}

}  // namespace

std::string PassengerLabelText(std::int64_t pounds) { return WithKilograms(texts::kPassengerLabelFormat, pounds); }

std::string TotalLabelText(std::int64_t pounds) { return WithKilograms(texts::kTotalLabelFormat, pounds); }

std::string BaggageLabelText(int baggage, std::int32_t pounds) {
  return WithKilograms(texts::kBaggageLabelFormats[baggage], pounds);
}

std::string BaggageSmallLabelText(std::int32_t pounds) {
  return texts::Formatted(texts::kSmallLabelFormat, static_cast<long long>(pounds));
}

}  // namespace paxtrim
