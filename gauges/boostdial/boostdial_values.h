// The engines' manifold-pressure variables and the needles' value callback.
#pragma once

#include "gauge_records.h"

namespace boostdial {

constexpr std::uint32_t kLeftEngineToken = 152;
constexpr std::uint32_t kRightEngineToken = 187;
constexpr double kRawPerInch = 1040.0;

// Inches of mercury: 5 below 10 (the bottom mark), otherwise 10 to 40.
double GAUGE_CALL ManifoldPressure(gauge::TokenVariable* source);

}  // namespace boostdial
