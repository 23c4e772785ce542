// The chargedial module for tests: linked in natively, loaded as a DLL on
// Windows; and a host on its gauge, killed again after each test.
#pragma once

#include "chargedial_row.h"
#include "module_fixture.h"

namespace chargedial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenChargedial();

class ChargedialHost : public gaugehost::ModuleHostTest {
 protected:
  ChargedialHost() : ModuleHostTest(OpenChargedial, kRow.gauge) {}
  gauge::ElementNeedle* Needle() const { return tree_.needles.at(0); }
};

}  // namespace chargedial_test
