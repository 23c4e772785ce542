// What boostdial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace boostdial_test {

// clang-format off
inline const gaugehost::ModuleRow kRow = {
    .module = "boostdial",
    .gauge = "boostdial",
    .default_size_mm = 100,
    .element_list_ends_with_zero = true,
    .one_init_routine = false,
    .bitmaps = {{.id = 4096, .file = "face.bmp", .width = 302, .height = 302, .transparent_black = true},
                {.id = 8192, .file = "needle.bmp", .width = 90, .height = 13, .transparent_black = true}},
    // The manifold face, the root; the right-engine needle, its child; the left-engine needle, the right one's child.
    .elements = {{.kind = 0, .bitmap_id = 4096, .x = 0, .y = 0, .draw_flags = 0x4001, .parent = -1},
                 {.kind = 1, .bitmap_id = 8192, .x = 151, .y = 148, .pivot_x = 0, .pivot_y = 6, .draw_flags = 0x4003, .parent = 0},
                 {.kind = 1, .bitmap_id = 8192, .x = 151, .y = 148, .pivot_x = 0, .pivot_y = 6, .draw_flags = 0x4003, .parent = 1}},
    .needles = {{.token = 187, .needle_pair = {0, 0}, .max_degrees_per_tick = 360,
                 .calibration = {{.x = 191, .y = 66, .value = 40}, {.x = 209, .y = 81, .value = 35}, {.x = 226, .y = 101, .value = 30},
                                 {.x = 236, .y = 124, .value = 25}, {.x = 242, .y = 146, .value = 20}, {.x = 238, .y = 171, .value = 15},
                                 {.x = 226, .y = 196, .value = 10}, {.x = 211, .y = 218, .value = 5}}},
                {.token = 152, .needle_pair = {0, 0}, .max_degrees_per_tick = 360,
                 .calibration = {{.x = 91, .y = 221, .value = 5}, {.x = 76, .y = 199, .value = 10}, {.x = 64, .y = 174, .value = 15},
                                 {.x = 60, .y = 149, .value = 20}, {.x = 66, .y = 127, .value = 25}, {.x = 76, .y = 104, .value = 30},
                                 {.x = 93, .y = 84, .value = 35}, {.x = 111, .y = 69, .value = 40}}}},
    .mouse = {{.kind = 1}, {.kind = 1, .width = 302, .height = 302, .help_id = 40993}, {.kind = 3}, {.kind = 3}, {.kind = 0}},
    .own_variables = {},
    .version = {.version_ms = 0x00010000, .version_ls = 0,
                .strings = {{"ProductName", "boostdial"}, {"FileVersion", "1.0.0.0"}, {"ProductVersion", "1.0.0.0"}}},
};
// clang-format on

}  // namespace boostdial_test
