// What chargedial sets, for the tests every module passes.
#include "chargedial_fixture.h"
#include "module_conformance.h"

namespace chargedial {
namespace {

using namespace gaugehost;

const std::vector<FailureRow> kMeterFailures = {{1, 2}};

const ModuleRow kChargedial = {
    .module = "chargedial",
    .open = OpenChargedial,
    .gauge = "chargedial",
    .default_size_mm = 57,
    .element_list_ends_with_zero = true,
    .one_init_routine = false,
    .bitmaps = {{4096, 302, 302, true}, {8192, 127, 5, true}},
    .elements =
        {
            {0, 4096, 9, 0, 0, 0, 1, -1, kMeterFailures},    // meter face, the root
            {1, 8192, 151, 224, 1, 2, 3, 0, kMeterFailures},  // needle
        },
    .needles = {{352, {125, 2}, 6, {{61, 116, -0.5}, {151, 89, 0.0}, {238, 116, 0.5}}}},
    .mouse = {{1, 0, 0, 0, 0, 42264}, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    .own_variables = {},
    .version = {0x00010000, 0,
                {{"FileDescription", "Flight Simulator 98 Gauge"},
                 {"ProductName", "chargedial"},
                 {"FileVersion", "1.0.0"},
                 {"ProductVersion", "1.0.0"}}},
};

INSTANTIATE_TEST_SUITE_P(Chargedial, ModuleConformance, ::testing::Values(kChargedial));

}  // namespace
}  // namespace chargedial
