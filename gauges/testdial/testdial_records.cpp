// "testdial": a small gauge that exercises every part of the frame and the host:
// two needles about one pivot (one table rising across straight up, one falling),
// a label drawn without transparency over the pivot, a nested children list,
// own variables bound at install, failure and mouse lists. Every field not named
// is 0: the host's.
#include "frame_records.h"
#include "testdial_bitmaps.h"
#include "testdial_scale.h"
#include "testdial_values.h"

using namespace gauge;
using namespace testdial;

namespace {

constexpr std::uint32_t kFaceFlags = kDrawTransparentBlack;
constexpr std::uint32_t kNeedleFlags = kDrawTransparentBlack | kDrawNeedle;
constexpr std::uint32_t kLabelFlags = kDrawOpaque;

// Declared ahead of its definition because every element points back to the header, while the
// header needs the element list, which needs the elements.
extern GaugeHeader header;

// clang-format off
FailureEntry failures[] = {
    {.key = 1, .action = 2},
    {.key = 0},
};
// clang-format on

constinit auto sweep_table = CalibrationTable(kSweepScale);
// The values fall from 100 to 0 in table order, the reverse of sweep_table, so both directions of
// calibration are exercised. constinit makes the compiler reject the table if it could not be
// built before run time.
constinit auto drop_table = CalibrationTable(kDropScale);

// The 40 by 20 bitmap at (131, 141) has its middle at (131 + 20, 141 + 10) = (151, 151), the
// needles' pivot. Moving kPivot or resizing the label means changing x and y by hand.
ElementStaticImage label = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kLabelBitmap,
               .x = 131,
               .y = 141,
               .gauge = &header,
               .draw_flags = kLabelFlags},
};

// The label hangs under the drop needle, the last child of the face, so it is drawn after both
// needles and covers their hubs. The null ends the list.
ElementHeader* drop_children[] = {&label.header, nullptr};

ElementNeedle drop_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kPivot,
               .y = kPivot,
               .pivot_x = kNeedleBitmapPivotX,
               .pivot_y = kNeedleBitmapPivotY,
               .gauge = &header,
               .children = drop_children,
               .failures = failures,
               .draw_flags = kNeedleFlags},
    .source = {.token = kDropToken},
    .value_callback = DropValue,
    .needle_pair = {109, 4},
    .calibration = drop_table.data(),
    .calibration_count = drop_table.size(),
    .max_degrees_per_tick = 360,
};

// Turns about the same pivot as drop_needle but at no more than 6 degrees per tick, so its full
// sweep of about 240 degrees takes 40 ticks; drop_needle's 360 lets it arrive in one.
ElementNeedle sweep_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kPivot,
               .y = kPivot,
               .pivot_x = kNeedleBitmapPivotX,
               .pivot_y = kNeedleBitmapPivotY,
               .gauge = &header,
               .failures = failures,
               .draw_flags = kNeedleFlags},
    .source = {.token = kSweepToken},
    .value_callback = SweepValue,
    .needle_pair = {109, 4},
    .calibration = sweep_table.data(),
    .calibration_count = sweep_table.size(),
    .max_degrees_per_tick = 6,
};

// The order is the drawing order, and the tests rely on it: the sweep needle is needle 0 and the
// drop needle is needle 1.
ElementHeader* face_children[] = {&sweep_needle.header, &drop_needle.header, nullptr};

ElementStaticImage face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kFaceBitmap,
               .x = 0,
               .y = 0,
               .gauge = &header,
               .children = face_children,
               .failures = failures,
               .draw_flags = kFaceFlags},
};

// Holds the root alone and has no closing null, unlike the children lists; testdial_row.h states
// this as element_list_ends_with_zero = false.
ElementHeader* element_list[] = {&face.header};

char gauge_name[] = "testdial";

constinit GaugeHeader header = GaugeHeaderFor(gauge_name, element_list, 57);

constinit auto mouse_rects = OneMouseArea(42000);

// The enable variables that Percent looks up; the null ends the list.
TokenVariable* const own_variables[] = {&sweep_enable, &drop_enable, nullptr};

}  // namespace

const ModuleParts gauge::kModuleParts = {
    .root = &face,
    .mouse_rects = mouse_rects.data(),
    .header = &header,
    .own_variables = own_variables,
};

extern "C" {
// Exported with C linkage so that its name stays the plain "Linkage".
GAUGE_EXPORT constinit ModuleLinkage Linkage = LinkageFor(&header);
}
