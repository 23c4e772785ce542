// chargedial against the tests every module passes.
#include "chargedial_fixture.h"
#include "module_conformance.h"

namespace chargedial {
namespace {

using gaugehost::ConformanceRow;
using gaugehost::ModuleConformance;

INSTANTIATE_TEST_SUITE_P(Chargedial, ModuleConformance, ::testing::Values(ConformanceRow{chargedial_test::kRow, OpenChargedial}));

}  // namespace
}  // namespace chargedial
