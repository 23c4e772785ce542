// A gauge host on tankdial: the module linked in natively, the built
// tankdial.gau loaded under Windows. Killed again after each test.
#pragma once

#include "module_fixture.h"
#include "tankdial_row.h"

namespace tankdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenTankdial();

class TankdialHost : public gaugehost::ModuleHostTest {
 protected:
  TankdialHost() : ModuleHostTest(OpenTankdial, kRow.gauge) {}
  // In element order: the aux-tank needle, then the main-tank needle.
  gauge::ElementNeedle* AuxNeedle() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* MainNeedle() const { return tree_.needles.at(1); }
};

}  // namespace tankdial_test
