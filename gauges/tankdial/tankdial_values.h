// The fuel-percent conversion of both needles, and the module's own variables
// it reads: while a companion (the tank's capacity) reads no positive finite
// number its needle shows 0.
#pragma once

#include "gauge_records.h"

namespace tankdial {

constexpr std::uint32_t kMainLevelToken = 297;
constexpr std::uint32_t kMainCompanionToken = 298;
constexpr std::uint32_t kAuxLevelToken = 299;
constexpr std::uint32_t kAuxCompanionToken = 300;

extern gauge::TokenVariable main_companion;
extern gauge::TokenVariable aux_companion;

double GAUGE_CALL MainFuelPercent(gauge::TokenVariable* source);
double GAUGE_CALL AuxFuelPercent(gauge::TokenVariable* source);

}  // namespace tankdial
