// What boostdial sets, as the host reads it: its numbers written here as literals,
// not taken from the module's headers, so that a wrong header shows.
#pragma once

#include "module_row.h"

namespace boostdial_test {

inline const gaugehost::ModuleRow kBoostdialRow = {
    .module = "boostdial",
    .gauge = "boostdial",
    .default_size_mm = 100,
    .element_list_ends_with_zero = true,
    .one_init_routine = false,
    .bitmaps = {{4096, 302, 302, true}, {8192, 90, 13, true}},
    .elements =
        {
            {0, 4096, 0, 0, 0, 0, 0x4001, -1, {}},      // manifold face, the root
            {1, 8192, 151, 148, 0, 6, 0x4003, 0, {}},   // right-engine needle, the face's child
            {1, 8192, 151, 148, 0, 6, 0x4003, 1, {}},   // left-engine needle, the right needle's child
        },
    .needles =
        {
            {187, {0, 0}, 360, {{191, 66, 40}, {209, 81, 35}, {226, 101, 30}, {236, 124, 25}, {242, 146, 20},
                                {238, 171, 15}, {226, 196, 10}, {211, 218, 5}}},
            {152, {0, 0}, 360, {{91, 221, 5}, {76, 199, 10}, {64, 174, 15}, {60, 149, 20}, {66, 127, 25},
                                {76, 104, 30}, {93, 84, 35}, {111, 69, 40}}},
        },
    .mouse = {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 302, 302, 40993}, {3, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    .own_variables = {},
    .version = {0x00010000, 0,
                {{"ProductName", "boostdial"}, {"FileVersion", "1.0.0.0"}, {"ProductVersion", "1.0.0.0"}}},
};

}  // namespace boostdial_test
