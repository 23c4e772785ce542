// The meter needle's value callback.
#pragma once

#include "gauge_records.h"

namespace chargedial {

constexpr std::uint32_t kMeterToken = 352;

// Raw units to the centre-zero scale: value / 65535, held within -0.5 to 0.5;
// not a number reads 0.
double GAUGE_CALL CentreZeroValue(gauge::TokenVariable* source);

}  // namespace chargedial
