#include "chargedial_values.h"

namespace chargedial {

double GAUGE_CALL CentreZeroValue(gauge::TokenVariable* source) {
  const double x = source->value / 65535.0;
  if (x > 0.5) return 0.5;
  // Written as "not at or above" so that not-a-number lands on the left stop.
  if (!(x >= -0.5)) return -0.5;
  return x;
}

}  // namespace chargedial
