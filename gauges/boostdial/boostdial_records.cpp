// "boostdial": the twin manifold-pressure gauge. The face, the right-engine
// needle as its child and the left-engine needle as the right one's child;
// both needles turn about one pivot on opposite halves of the dial. Every
// field not named is 0: the host's.
#include "boostdial_bitmaps.h"
#include "boostdial_values.h"
#include "boostdial_scale.h"
#include "frame_records.h"

using namespace gauge;
using namespace boostdial;

namespace {

// Draw flag 0x4000 is the host's; this gauge sets it on every element.
constexpr std::uint32_t kElementFlag = 0x4000;
constexpr std::uint32_t kFaceFlags = kElementFlag | kDrawTransparentBlack;
constexpr std::uint32_t kNeedleFlags = kElementFlag | kDrawTransparentBlack | kDrawNeedle;
constexpr std::int32_t kFaceSize = 302;
// Free to turn to its reading within one tick.
constexpr std::int32_t kMaxDegreesPerTick = 360;
// The needle bitmap turns about its left end's middle row.
constexpr std::int32_t kNeedleBitmapPivotX = 0, kNeedleBitmapPivotY = 6;
constexpr std::uint32_t kHelpId = 40993;

constinit auto left_table = CalibrationTable(kLeftArc);
constinit auto right_table = CalibrationTable(kRightArc);

extern GaugeHeader header;

ElementNeedle left_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kPivotX,
               .y = kPivotY,
               .pivot_x = kNeedleBitmapPivotX,
               .pivot_y = kNeedleBitmapPivotY,
               .gauge = &header,
               .draw_flags = kNeedleFlags},
    .source = {.token = kLeftEngineToken},
    .value_callback = ManifoldPressure,
    .needle_pair = {0, 0},
    .calibration = left_table.data(),
    .calibration_count = kPointsPerArc,
    .max_degrees_per_tick = kMaxDegreesPerTick,
};

ElementHeader* right_children[] = {&left_needle.header, nullptr};

ElementNeedle right_needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = kNeedleBitmap,
               .x = kPivotX,
               .y = kPivotY,
               .pivot_x = kNeedleBitmapPivotX,
               .pivot_y = kNeedleBitmapPivotY,
               .gauge = &header,
               .children = right_children,
               .draw_flags = kNeedleFlags},
    .source = {.token = kRightEngineToken},
    .value_callback = ManifoldPressure,
    .needle_pair = {0, 0},
    .calibration = right_table.data(),
    .calibration_count = kPointsPerArc,
    .max_degrees_per_tick = kMaxDegreesPerTick,
};

ElementHeader* face_children[] = {&right_needle.header, nullptr};

ElementStaticImage face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = kFaceBitmap,
               .x = 0,
               .y = 0,
               .gauge = &header,
               .children = face_children,
               .draw_flags = kFaceFlags},
};

ElementHeader* element_list[] = {&face.header, nullptr};

char gauge_name[] = "boostdial";

constinit GaugeHeader header = GaugeHeaderFor(gauge_name, element_list, 100);

// An outer area that takes the face's size, and inside it the whole face with its help text.
constinit auto mouse_rects = MouseAreaWithin(kFaceSize, kFaceSize, kHelpId);

}  // namespace

const ModuleParts gauge::kModuleParts = {
    .root = &face,
    .mouse_rects = mouse_rects.data(),
    .header = &header,
    .own_variables = nullptr,
};

extern "C" {
GAUGE_EXPORT constinit ModuleLinkage Linkage = LinkageFor(&header);
}
