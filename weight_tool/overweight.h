// The aircraft's own weights from its [weight_and_balance], and the warning when the payload takes
// it past its maximum gross weight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace paxtrim {

// Pounds; either is missing where the file does not give it as a number.
struct AircraftLimits {
  std::optional<double> emptyWeight;
  std::optional<double> maxGrossWeight;
};

// The question to ask before saving, or nothing where the file lacks a figure or the aircraft is
// within its maximum.
std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload);

// "10,328", "-1,234".
std::string GroupedDigits(std::int64_t value);

}  // namespace paxtrim
