// The testdial module for host tests, and a host on its gauge.
#pragma once

#include "module_fixture.h"

namespace gaugehost {

std::unique_ptr<ModuleUnderTest> OpenTestdial();

class TestdialHost : public ModuleHostTest {
 protected:
  TestdialHost() : ModuleHostTest(OpenTestdial, "testdial") {}
};

}  // namespace gaugehost
