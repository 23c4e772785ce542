// What chargedial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace chargedial {

inline const std::vector<gaugehost::FailureRow> kMeterFailures = {{1, 2}};

inline const gaugehost::ModuleRow kChargedialRow = {
    .module = "chargedial",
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

}  // namespace chargedial
