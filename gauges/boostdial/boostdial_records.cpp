// "boostdial": the twin manifold-pressure gauge. The face, the right-engine
// needle as its child and the left-engine needle as the right one's child;
// both needles turn about one pivot on opposite halves of the dial.
#include "boostdial_bitmaps.h"
#include "boostdial_pressure.h"
#include "boostdial_scale.h"
#include "gauge_frame.h"

using namespace gauge;
using namespace boostdial;

namespace {

// Draw flag 0x4000 is the host's; this gauge sets it on every element.
constexpr std::uint32_t kFaceFlags = 0x4001;
constexpr std::uint32_t kNeedleFlags = 0x4003;
constexpr std::uint32_t kHelpId = 40993;

constexpr CalibrationPoint Calibrated(const ScalePoint& p) { return {p.x, p.y, p.inches, 0}; }

CalibrationPoint left_table[] = {
    Calibrated(kLeftArc[0]), Calibrated(kLeftArc[1]), Calibrated(kLeftArc[2]), Calibrated(kLeftArc[3]),
    Calibrated(kLeftArc[4]), Calibrated(kLeftArc[5]), Calibrated(kLeftArc[6]), Calibrated(kLeftArc[7]),
};
CalibrationPoint right_table[] = {
    Calibrated(kRightArc[0]), Calibrated(kRightArc[1]), Calibrated(kRightArc[2]), Calibrated(kRightArc[3]),
    Calibrated(kRightArc[4]), Calibrated(kRightArc[5]), Calibrated(kRightArc[6]), Calibrated(kRightArc[7]),
};
static_assert(sizeof left_table / sizeof left_table[0] == kPointsPerArc, "");
static_assert(sizeof right_table / sizeof right_table[0] == kPointsPerArc, "");

extern GaugeHeader header;

ElementNeedle left_needle = {
    {kNeedle, kNeedleBitmap, kPivotX, kPivotY, {0, 0}, 0, 6, &header, 0, nullptr, nullptr, kNeedleFlags, {0, 0}},
    {kLeftEngineToken, 0, 0, 0.0, {0, 0}},
    ManifoldPressure,
    {0, 0, 0},
    {0, 0},
    left_table,
    kPointsPerArc,
    360,
    0, 0.0, 0.0, {0, 0}};

ElementHeader* right_children[] = {&left_needle.header, nullptr};

ElementNeedle right_needle = {
    {kNeedle, kNeedleBitmap, kPivotX, kPivotY, {0, 0}, 0, 6, &header, 0, right_children, nullptr, kNeedleFlags,
     {0, 0}},
    {kRightEngineToken, 0, 0, 0.0, {0, 0}},
    ManifoldPressure,
    {0, 0, 0},
    {0, 0},
    right_table,
    kPointsPerArc,
    360,
    0, 0.0, 0.0, {0, 0}};

ElementHeader* face_children[] = {&right_needle.header, nullptr};

ElementStaticImage face = {
    {kStaticImage, kFaceBitmap, 0, 0, {0, 0}, 0, 0, &header, 0, face_children, nullptr, kFaceFlags, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* element_list[] = {&face.header, nullptr};

char gauge_name[] = "boostdial";

GaugeHeader header = {kHeaderVersion, gauge_name, element_list, GAUGE_FRAME_ROUTINES, 0, 100, {}};

// An outer area that takes the face's size, and inside it the whole face with its help text.
MouseRect mouse_rects[] = {
    {kMouseOpen, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseOpen, 0, 0, 302, 302, -1, kHelpId, {0, 0, 0, 0}},
    {kMouseClose, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseClose, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseEnd, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
};

}  // namespace

const ModuleParts gauge::kModuleParts = {&face, mouse_rects, &header, nullptr};

extern "C" {
GAUGE_EXPORT ModuleLinkage Linkage = {kLinkageId, ModuleInit, ModuleDeinit, {0, 0, 0}, {&header, nullptr}};
}
