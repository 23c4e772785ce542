// "chargedial": a centre-zero meter, one needle over the face, which sits at
// (9, 0). Display only: one mouse area for the tooltip, no variables of its own.
// Every field not named is 0: the host's.
#include "chargedial_bitmaps.h"
#include "chargedial_scale.h"
#include "chargedial_values.h"
#include "frame_records.h"

using namespace gauge;
using namespace chargedial;

namespace {

constexpr std::uint32_t kFaceFlags = kDrawTransparentBlack;
constexpr std::uint32_t kNeedleFlags = kDrawTransparentBlack | kDrawNeedle;
constexpr std::int32_t kFaceX = 9;
// The needle bitmap's point on the pivot: one column in, its middle row.
constexpr std::int32_t kNeedleBitmapPivotX = 1, kNeedleBitmapPivotY = 2;
constexpr std::int32_t kMaxDegreesPerTick = 6;

extern GaugeHeader header;

// Key and action as the host numbers them, on the face and the needle.
// clang-format off
FailureEntry meter_failures[] = {
    {.key = 1, .action = 2},
    {.key = 0},
};
// clang-format on

constinit auto meter_table = CalibrationTable(kScale);

ElementNeedle meter_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kPivotX,
               .y = kPivotY,
               .pivot_x = kNeedleBitmapPivotX,
               .pivot_y = kNeedleBitmapPivotY,
               .gauge = &header,
               .failures = meter_failures,
               .draw_flags = kNeedleFlags},
    .source = {.token = kMeterToken},
    .value_callback = CentreZeroValue,
    .needle_pair = {125, 2},
    .calibration = meter_table.data(),
    .calibration_count = meter_table.size(),
    .max_degrees_per_tick = kMaxDegreesPerTick,
};

ElementHeader* face_children[] = {&meter_needle.header, nullptr};

ElementStaticImage meter_face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kFaceBitmap,
               .x = kFaceX,
               .y = 0,
               .gauge = &header,
               .children = face_children,
               .failures = meter_failures,
               .draw_flags = kFaceFlags},
};

ElementHeader* element_list[] = {&meter_face.header, nullptr};

char gauge_name[] = "chargedial";

constinit GaugeHeader header = GaugeHeaderFor(gauge_name, element_list, 57);

// One area, the outermost: it takes the face's size.
constinit auto meter_mouse_rects = OneMouseArea(42264);

}  // namespace

const ModuleParts gauge::kModuleParts = {
    .root = &meter_face,
    .mouse_rects = meter_mouse_rects.data(),
    .header = &header,
    .own_variables = nullptr,
};

extern "C" {
GAUGE_EXPORT constinit ModuleLinkage Linkage = LinkageFor(&header);
}
