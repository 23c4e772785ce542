// Token numbers, value callbacks and own variables of testdial.
#pragma once

#include "gauge_records.h"

namespace testdial {

constexpr std::uint32_t kSweepToken = 500;
constexpr std::uint32_t kSweepEnableToken = 501;
constexpr std::uint32_t kDropToken = 502;
constexpr std::uint32_t kDropEnableToken = 503;

// The module's own variables: each needle reads 0 while its enable variable reads 0.
extern gauge::TokenVariable sweep_enable;
extern gauge::TokenVariable drop_enable;

double GAUGE_CALL SweepValue(gauge::TokenVariable* source);
double GAUGE_CALL DropValue(gauge::TokenVariable* source);

}  // namespace testdial
