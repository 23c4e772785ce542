#include "boostdial_values.h"

namespace boostdial {

double GAUGE_CALL ManifoldPressure(gauge::TokenVariable* source) {
  const double inches = source->value / kRawPerInch;
  if (inches > 40.0) return 40.0;
  // Written as "not at least 10" so that not-a-number drops to the bottom mark too.
  if (!(inches >= 10.0)) return 5.0;
  return inches;
}

}  // namespace boostdial
