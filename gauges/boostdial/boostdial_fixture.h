// The boostdial module under a host, for tests: linked in natively, loaded as
// boostdial.gau on Windows. Each test gets a fresh host, killed afterwards.
#pragma once

#include "boostdial_row.h"
#include "module_fixture.h"

namespace boostdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenModule();

class BoostdialHost : public gaugehost::ModuleHostTest {
 protected:
  BoostdialHost() : ModuleHostTest(OpenModule, kRow.gauge) {}
  // Draw order: face, right-arc needle, left-arc needle.
  gauge::ElementNeedle* RightNeedle() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* LeftNeedle() const { return tree_.needles.at(1); }
};

}  // namespace boostdial_test
