// boostdial against the tests every module passes.
#include "boostdial_fixture.h"
#include "module_conformance.h"

namespace boostdial_test {
namespace {

using gaugehost::ConformanceRow;
using gaugehost::ModuleConformance;

INSTANTIATE_TEST_SUITE_P(Boostdial, ModuleConformance, ::testing::Values(ConformanceRow{kRow, OpenModule}));

}  // namespace
}  // namespace boostdial_test
