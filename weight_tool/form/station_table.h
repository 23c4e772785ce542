// The sixteen payload stations: their tails, weights, sums and label texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stations.h"

namespace paxtrim {

constexpr int kSeatCount = 12;    // stations 0..11, toggles p1..p12
constexpr int kBaggageCount = 4;  // stations 12..15, sliders vbNose, vbRear, vblw, vbrw
constexpr int kBaggageMax = 400;

struct UtcTimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

void InitStationTable(StationTails& tails);

// 150..199 lb, from a generator seeded afresh with the milliseconds since midnight.
std::int32_t RandomSeatWeight(const UtcTimeOfDay& now);

// Pounds / 2.205 truncated toward zero, as 200 * lb / 441 in 64 bits.
std::int64_t PoundsToKilograms(std::int64_t pounds);

// Sums are formed in 64 bits so hand-edited weights cannot overflow them.
std::int64_t PassengerWeight(const StationWeights& weights);
std::int64_t TotalWeight(const StationWeights& weights);

std::string PassengerLabelText(std::int64_t pounds);
std::string TotalLabelText(std::int64_t pounds);
std::string BaggageLabelText(int baggage, std::int32_t pounds);
std::string BaggageSmallLabelText(std::int32_t pounds);

}  // namespace paxtrim
