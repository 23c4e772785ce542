// "chargedial": a centre-zero meter, one needle over the face, which sits at
// (9, 0). Display only: one mouse area for the tooltip, no variables of its own.
#include "chargedial_bitmaps.h"
#include "chargedial_scale.h"
#include "chargedial_values.h"
#include "gauge_frame.h"

using namespace gauge;
using namespace chargedial;

namespace {

extern GaugeHeader header;

FailureEntry meter_failures[] = {{1, 2, 0}, {0, 0, 0}};

CalibrationPoint meter_table[] = {
    {kScale[0].x, kScale[0].y, kScale[0].value, 0},
    {kScale[1].x, kScale[1].y, kScale[1].value, 0},
    {kScale[2].x, kScale[2].y, kScale[2].value, 0},
};

ElementNeedle meter_needle = {
    {kNeedle, kNeedleBitmap, kPivotX, kPivotY, {0, 0}, 1, 2, &header, 0, nullptr, meter_failures, 3, {0, 0}},
    {kMeterToken, 0, 0, 0.0, {0, 0}},
    CentreZeroValue,
    {0, 0, 0},
    {125, 2},
    meter_table,
    3,
    6,
    0, 0.0, 0.0, {0, 0}};

ElementHeader* face_children[] = {&meter_needle.header, nullptr};

ElementStaticImage meter_face = {
    {kStaticImage, kFaceBitmap, 9, 0, {0, 0}, 0, 0, &header, 0, face_children, meter_failures, 1, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* element_list[] = {&meter_face.header, nullptr};

char gauge_name[] = "chargedial";

GaugeHeader header = {kHeaderVersion, gauge_name, element_list, GAUGE_FRAME_ROUTINES, 0, 57, {}};

MouseRect meter_mouse_rects[] = {
    {kMouseOpen, 0, 0, 0, 0, -1, 42264, {0, 0, 0, 0}},
    {kMouseClose, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseEnd, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
};

}  // namespace

const ModuleParts gauge::kModuleParts = {&meter_face, meter_mouse_rects, &header, nullptr};

extern "C" {
GAUGE_EXPORT ModuleLinkage Linkage = {kLinkageId, ModuleInit, ModuleDeinit, {0, 0, 0}, {&header, nullptr}};
}
