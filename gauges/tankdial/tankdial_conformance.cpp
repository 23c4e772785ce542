// tankdial against the tests every module passes.
#include "tankdial_fixture.h"
#include "module_conformance.h"

namespace tankdial_test {
namespace {

using gaugehost::ConformanceRow;
using gaugehost::ModuleConformance;

INSTANTIATE_TEST_SUITE_P(Tankdial, ModuleConformance, ::testing::Values(ConformanceRow{kRow, OpenTankdial}));

}  // namespace
}  // namespace tankdial_test
