// What tankdial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace tankdial_test {

inline const std::vector<gaugehost::FailureRow> kFuelFailures = {{1, 2}, {10, 1}};

inline const gaugehost::ModuleRow kTankdialRow = {
    .module = "tankdial",
    .gauge = "Dual_Fuel_Q_RIGHT_pct_ms",
    .default_size_mm = 57,
    .element_list_ends_with_zero = false,
    .one_init_routine = true,
    .bitmaps = {{101, 33, 119, false}, {102, 302, 302, true}, {103, 37, 116, false}, {104, 70, 11, true}},
    .elements =
        {
            {0, 102, 0, 0, 0, 0, 1, -1, kFuelFailures},    // fuel dial face, the root
            {1, 104, 223, 150, 5, 5, 3, 0, kFuelFailures},  // aux-tank needle
            {1, 104, 70, 150, 5, 5, 3, 0, kFuelFailures},   // main-tank needle
            {0, 103, 219, 95, 0, 0, 0, 0, {}},              // AUX label
            {0, 101, 45, 92, 0, 0, 0, 0, {}},               // MAIN label
        },
    .needles =
        {
            {299, {69, 8}, 6, {{188, 219, 0}, {169, 200, 12}, {158, 180, 25}, {154, 145, 50}, {165, 108, 75},
                               {188, 85, 100}}},
            {297, {69, 8}, 6, {{108, 85, 100}, {135, 110, 75}, {147, 145, 50}, {144, 181, 25}, {134, 201, 12},
                               {111, 225, 0}}},
        },
    .mouse = {{1, 0, 0, 0, 0, 42500}, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    .own_variables = {300, 298},
    .version = {0x00020000, 0x00000001,
                {{"FileDescription", "tankdial"},
                 {"InternalName", "tankdial"},
                 {"OriginalFilename", "tankdial.gau"},
                 {"FileVersion", "2.0.0.1"},
                 {"ProductVersion", "2.0.0.1"}}},
};

}  // namespace tankdial_test
