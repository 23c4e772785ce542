// "Dual_Fuel_Q_RIGHT_pct_ms": the right main and auxiliary tanks in percent,
// two needles about their own pivots under two lettered bands. Every field not
// named is 0: the host's.
#include "tankdial_values.h"
#include "frame_records.h"
#include "tankdial_bitmaps.h"
#include "tankdial_scale.h"

using namespace gauge;
using namespace tankdial;

namespace {

constexpr std::uint32_t kFaceFlags = kDrawTransparentBlack;
constexpr std::uint32_t kNeedleFlags = kDrawTransparentBlack | kDrawNeedle;
constexpr std::uint32_t kLabelFlags = kDrawOpaque;  // holds no pure black
constexpr std::int32_t kMaxDegreesPerTick = 6;

extern GaugeHeader header;

// Key and action as the host numbers them, on the face and both needles.
// clang-format off
FailureEntry fuel_failures[] = {
    {.key = 1, .action = 2},
    {.key = 10, .action = 1},
    {.key = 0},
};
// clang-format on

constinit auto main_table = CalibrationTable(kMainScale);
constinit auto aux_table = CalibrationTable(kAuxScale);

ElementNeedle aux_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kAuxPivot.x,
               .y = kAuxPivot.y,
               .pivot_x = kNeedleBitmapPivot.x,
               .pivot_y = kNeedleBitmapPivot.y,
               .gauge = &header,
               .failures = fuel_failures,
               .draw_flags = kNeedleFlags},
    .source = {.token = kAuxLevelToken},
    .value_callback = AuxFuelPercent,
    .needle_pair = {69, 8},
    .calibration = aux_table.data(),
    .calibration_count = kScalePoints,
    .max_degrees_per_tick = kMaxDegreesPerTick,
};

ElementNeedle main_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kMainPivot.x,
               .y = kMainPivot.y,
               .pivot_x = kNeedleBitmapPivot.x,
               .pivot_y = kNeedleBitmapPivot.y,
               .gauge = &header,
               .failures = fuel_failures,
               .draw_flags = kNeedleFlags},
    .source = {.token = kMainLevelToken},
    .value_callback = MainFuelPercent,
    .needle_pair = {69, 8},
    .calibration = main_table.data(),
    .calibration_count = kScalePoints,
    .max_degrees_per_tick = kMaxDegreesPerTick,
};

// Drawn after the needles and opaque, so the needles pass beneath the lettering.
ElementStaticImage aux_label = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kAuxLabelBitmap,
               .x = kAuxLabel.x,
               .y = kAuxLabel.y,
               .gauge = &header,
               .draw_flags = kLabelFlags},
};

ElementStaticImage main_label = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kMainLabelBitmap,
               .x = kMainLabel.x,
               .y = kMainLabel.y,
               .gauge = &header,
               .draw_flags = kLabelFlags},
};

ElementHeader* face_children[] = {&aux_needle.header, &main_needle.header, &aux_label.header, &main_label.header,
                                  nullptr};

ElementStaticImage face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kFaceBitmap,
               .x = 0,
               .y = 0,
               .gauge = &header,
               .children = face_children,
               .failures = fuel_failures,
               .draw_flags = kFaceFlags},
};

ElementHeader* element_list[] = {&face.header};

char gauge_name[] = "Dual_Fuel_Q_RIGHT_pct_ms";

constinit GaugeHeader header = GaugeHeaderFor(gauge_name, element_list, 57);

// One area, the outermost: it takes the face's size.
constinit auto fuel_mouse_rects = OneMouseArea(42500);

// Bound at install in this order.
TokenVariable* const own_variables[] = {&aux_companion, &main_companion, nullptr};

}  // namespace

const ModuleParts gauge::kModuleParts = {
    .root = &face,
    .mouse_rects = fuel_mouse_rects.data(),
    .header = &header,
    .own_variables = own_variables,
};

// One empty routine serves as both module init and deinit.
extern "C" {
GAUGE_EXPORT constinit ModuleLinkage Linkage = LinkageFor(&header, ModuleInit, ModuleInit);
}
