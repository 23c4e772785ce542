// What chargedial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace chargedial_test {

inline const std::vector<gaugehost::FailureRow> kMeterFailures = {{.key = 1, .action = 2}};

// clang-format off
inline const gaugehost::ModuleRow kRow = {
    .module = "chargedial",
    .gauge = "chargedial",
    .default_size_mm = 57,
    .element_list_ends_with_zero = true,
    .one_init_routine = false,
    .bitmaps = {{.id = 4096, .file = "face.bmp", .width = 302, .height = 302, .transparent_black = true},
                {.id = 8192, .file = "needle.bmp", .width = 127, .height = 5, .transparent_black = true}},
    // The meter face, the root; the needle.
    .elements = {{.kind = 0, .bitmap_id = 4096, .x = 9, .y = 0, .draw_flags = 1, .parent = -1, .failures = kMeterFailures},
                 {.kind = 1, .bitmap_id = 8192, .x = 151, .y = 224, .pivot_x = 1, .pivot_y = 2, .draw_flags = 3, .parent = 0, .failures = kMeterFailures}},
    .needles = {{.token = 352, .needle_pair = {125, 2}, .max_degrees_per_tick = 6,
                 .calibration = {{.x = 61, .y = 116, .value = -0.5}, {.x = 151, .y = 89, .value = 0.0}, {.x = 238, .y = 116, .value = 0.5}}}},
    .mouse = {{.kind = 1, .help_id = 42264}, {.kind = 3}, {.kind = 0}},
    .own_variables = {},
    .version = {.version_ms = 0x00010000, .version_ls = 0,
                .strings = {{"FileDescription", "Flight Simulator 98 Gauge"}, {"ProductName", "chargedial"},
                            {"FileVersion", "1.0.0"}, {"ProductVersion", "1.0.0"}}},
};
// clang-format on

}  // namespace chargedial_test
