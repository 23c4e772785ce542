#include "tankdial_values.h"

#include <cmath>

#include "gauge_frame.h"

namespace tankdial {

gauge::TokenVariable main_companion = {.token = kMainCompanionToken};
gauge::TokenVariable aux_companion = {.token = kAuxCompanionToken};

namespace {

// A tank level of 8388607 is full.
constexpr double kPerLevel = 1.0 / 8388607.0;

double FuelPercent(const gauge::TokenVariable* source, gauge::TokenVariable* companion) {
  const double v = source->value;
  gauge::Services()->variable_lookup(companion);
  const double c = companion->value;
  double r = 0.0;
  // Only a tank of some real capacity has a level to show; else the needle rests at empty.
  if (c > 0.0 && std::isfinite(c)) r = v * kPerLevel * 100.0;
  if (r > 99.0) return 100.0;
  if (r < 0.5 || std::isnan(r)) return 0.0;
  return r;
}

}  // namespace

double GAUGE_CALL MainFuelPercent(gauge::TokenVariable* source) { return FuelPercent(source, &main_companion); }
double GAUGE_CALL AuxFuelPercent(gauge::TokenVariable* source) { return FuelPercent(source, &aux_companion); }

}  // namespace tankdial
