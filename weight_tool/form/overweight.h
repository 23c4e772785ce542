// The aircraft's own weights from its [weight_and_balance], and the warning when the payload takes
// it past its maximum gross weight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "aircraft_file.h"
#include "shown_figures.h"

namespace paxtrim {

// The question to ask before saving, or nothing where the file lacks a figure or the aircraft is
// within its maximum as shown: both figures in pounds and in kilograms, with as many decimals as
// tell them apart.
std::optional<std::string> OverweightQuestion(const AircraftLimits& limits, std::int64_t payload);

}  // namespace paxtrim
