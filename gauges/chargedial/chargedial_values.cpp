#include "chargedial_values.h"

#include <cmath>

namespace chargedial {

double GAUGE_CALL CentreZeroValue(gauge::TokenVariable* source) {
  const double x = source->value / 65535.0;
  // A reading that is no number is no current: the meter rests at its centre zero.
  if (std::isnan(x)) return 0.0;
  if (x > 0.5) return 0.5;
  if (x < -0.5) return -0.5;
  return x;
}

}  // namespace chargedial
