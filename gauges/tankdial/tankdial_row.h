// What tankdial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace tankdial_test {

// Holds the expected contents of the gauge as one constant, kRow, which the tests compare with the
// loaded module. Order carries meaning: parent is an index into elements, so the face at 0 has
// parent -1 and the other four have parent 0, and moving the face would break those links. The
// needles and own_variables run aux first, then main (299 before 297, 300 before 298), matching
// the module's child and binding order. This failure list is shared by the face and both needles,
// while the labels carry none; it omits the key 0 entry that ends the module's array, and must
// stay above kRow, whose initialiser uses it.
inline const std::vector<gaugehost::FailureRow> kFuelFailures = {{.key = 1, .action = 2}, {.key = 10, .action = 1}};

// clang-format off
inline const gaugehost::ModuleRow kRow = {
    .module = "tankdial",
    .gauge = "Dual_Fuel_Q_RIGHT_pct_ms",
    .default_size_mm = 57,
    .element_list_ends_with_zero = false,
    .one_init_routine = true,
    .bitmaps = {{.id = 101, .file = "main_label.bmp", .width = 33, .height = 119, .transparent_black = false},
                {.id = 102, .file = "face.bmp", .width = 302, .height = 302, .transparent_black = true},
                {.id = 103, .file = "aux_label.bmp", .width = 37, .height = 116, .transparent_black = false},
                {.id = 104, .file = "needle.bmp", .width = 70, .height = 11, .transparent_black = true}},
    // The fuel dial face, the root; the aux-tank and the main-tank needle; the AUX and the MAIN label.
    .elements = {{.kind = 0, .bitmap_id = 102, .x = 0, .y = 0, .draw_flags = 1, .parent = -1, .failures = kFuelFailures},
                 {.kind = 1, .bitmap_id = 104, .x = 223, .y = 150, .pivot_x = 5, .pivot_y = 5, .draw_flags = 3, .parent = 0, .failures = kFuelFailures},
                 {.kind = 1, .bitmap_id = 104, .x = 70, .y = 150, .pivot_x = 5, .pivot_y = 5, .draw_flags = 3, .parent = 0, .failures = kFuelFailures},
                 {.kind = 0, .bitmap_id = 103, .x = 219, .y = 95, .draw_flags = 0, .parent = 0},
                 {.kind = 0, .bitmap_id = 101, .x = 45, .y = 92, .draw_flags = 0, .parent = 0}},
    .needles = {{.token = 299, .needle_pair = {69, 8}, .max_degrees_per_tick = 6,
                 .calibration = {{.x = 188, .y = 219, .value = 0}, {.x = 169, .y = 200, .value = 12}, {.x = 158, .y = 180, .value = 25},
                                 {.x = 154, .y = 145, .value = 50}, {.x = 165, .y = 108, .value = 75}, {.x = 188, .y = 85, .value = 100}}},
                {.token = 297, .needle_pair = {69, 8}, .max_degrees_per_tick = 6,
                 .calibration = {{.x = 108, .y = 85, .value = 100}, {.x = 135, .y = 110, .value = 75}, {.x = 147, .y = 145, .value = 50},
                                 {.x = 144, .y = 181, .value = 25}, {.x = 134, .y = 201, .value = 12}, {.x = 111, .y = 225, .value = 0}}}},
    .mouse = {{.kind = 1, .help_id = 42500}, {.kind = 3}, {.kind = 0}},
    .own_variables = {300, 298},
    .version = {.version_ms = 0x00020000, .version_ls = 0x00000001,
                .strings = {{"FileDescription", "tankdial"}, {"InternalName", "tankdial"}, {"OriginalFilename", "tankdial.gau"},
                            {"FileVersion", "2.0.0.1"}, {"ProductVersion", "2.0.0.1"}}},
};
// clang-format on

}  // namespace tankdial_test
