/*
 * Turns each needle's source variable into a percentage through one shared routine, which looks up
 * that needle's own enable variable at each call, before reading it, so a change of the variable
 * shows at the next call.
 */
#include "testdial_values.h"

#include "gauge_frame.h"

namespace testdial {

gauge::TokenVariable sweep_enable = {.token = kSweepEnableToken};
gauge::TokenVariable drop_enable = {.token = kDropEnableToken};

namespace {

// Percent from 0 to 100; not-a-number and a disabled needle read 0.
double Percent(const gauge::TokenVariable* source, gauge::TokenVariable* enable) {
  gauge::Services()->variable_lookup(enable);
  if (!(enable->value != 0.0)) return 0.0;
  const double v = source->value;
  if (v > 100.0) return 100.0;
  // Written as a negated comparison so that not-a-number, which fails every ordering test, ends
  // here along with the negatives.
  if (!(v >= 0.0)) return 0.0;
  return v;
}

}  // namespace

double GAUGE_CALL SweepValue(gauge::TokenVariable* source) { return Percent(source, &sweep_enable); }
double GAUGE_CALL DropValue(gauge::TokenVariable* source) { return Percent(source, &drop_enable); }

}  // namespace testdial
