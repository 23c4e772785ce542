// The aircraft's own weights from its [weight_and_balance], and the warning when the payload takes
// it past its maximum gross weight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "aircraft_file.h"

namespace paxtrim {

// The question to ask before saving, or nothing where the file lacks a figure or the aircraft is
// within its maximum as shown: the pounds, and the kilograms, with as many decimals as tell the two
// apart.
std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload);

}  // namespace paxtrim
