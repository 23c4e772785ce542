// What testdial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace testdial_test {

inline const std::vector<gaugehost::FailureRow> kFailures = {{.key = 1, .action = 2}};

// clang-format off
inline const gaugehost::ModuleRow kRow = {
    .module = "testdial",
    .gauge = "testdial",
    .default_size_mm = 57,
    .element_list_ends_with_zero = false,
    .one_init_routine = false,
    .bitmaps = {{.id = 201, .file = "face.bmp", .width = 302, .height = 302, .transparent_black = true},
                {.id = 202, .file = "needle.bmp", .width = 120, .height = 9, .transparent_black = true},
                {.id = 203, .file = "label.bmp", .width = 40, .height = 20, .transparent_black = false}},
    // The face, the root; the sweep and the drop needle; the label, the drop needle's child.
    .elements = {{.kind = 0, .bitmap_id = 201, .x = 0, .y = 0, .draw_flags = 1, .parent = -1, .failures = kFailures},
                 {.kind = 1, .bitmap_id = 202, .x = 151, .y = 151, .pivot_x = 10, .pivot_y = 4, .draw_flags = 3, .parent = 0, .failures = kFailures},
                 {.kind = 1, .bitmap_id = 202, .x = 151, .y = 151, .pivot_x = 10, .pivot_y = 4, .draw_flags = 3, .parent = 0, .failures = kFailures},
                 {.kind = 0, .bitmap_id = 203, .x = 131, .y = 141, .draw_flags = 0, .parent = 2}},
    .needles = {{.token = 500, .needle_pair = {109, 4}, .max_degrees_per_tick = 6,
                 .calibration = {{.x = 64, .y = 201, .value = 0}, {.x = 151, .y = 51, .value = 50}, {.x = 238, .y = 201, .value = 100}}},
                {.token = 502, .needle_pair = {109, 4}, .max_degrees_per_tick = 360,
                 .calibration = {{.x = 201, .y = 238, .value = 100}, {.x = 151, .y = 251, .value = 50}, {.x = 101, .y = 238, .value = 0}}}},
    .mouse = {{.kind = 1, .help_id = 42000}, {.kind = 3}, {.kind = 0}},
    .own_variables = {501, 503},
    .version = {.version_ms = 0x00010000, .version_ls = 0,
                .strings = {{"FileDescription", "testdial"}, {"FileVersion", "1.0.0.0"}, {"InternalName", "testdial"},
                            {"OriginalFilename", "testdial.gau"}, {"ProductName", "testdial"}, {"ProductVersion", "1.0.0.0"}}},
};
// clang-format on

}  // namespace testdial_test
