// "testdial": a small gauge that exercises every part of the frame and the host:
// two needles about one pivot (one table rising across straight up, one falling),
// a label drawn without transparency over the pivot, a nested children list,
// own variables bound at install, failure and mouse lists.
#include "gauge_frame.h"
#include "testdial_bitmaps.h"
#include "testdial_values.h"

using namespace gauge;
using namespace testdial;

namespace {

extern GaugeHeader header;

FailureEntry failures[] = {{1, 2, 0}, {0, 0, 0}};

CalibrationPoint sweep_table[] = {
    {64, 201, 0.0, 0}, {151, 51, 50.0, 0}, {238, 201, 100.0, 0},
};
CalibrationPoint drop_table[] = {
    {201, 238, 100.0, 0}, {151, 251, 50.0, 0}, {101, 238, 0.0, 0},
};

ElementStaticImage label = {
    {kStaticImage, kLabelBitmap, 131, 141, {0, 0}, 0, 0, &header, 0, nullptr, nullptr, 0, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* drop_children[] = {&label.header, nullptr};

ElementNeedle drop_needle = {
    {kNeedle, kNeedleBitmap, 151, 151, {0, 0}, 10, 4, &header, 0, drop_children, failures, 3, {0, 0}},
    {kDropToken, 0, 0, 0.0, {0, 0}},
    DropValue,
    {0, 0, 0},
    {109, 4},
    drop_table,
    3,
    360,
    0, 0.0, 0.0, {0, 0}};

ElementNeedle sweep_needle = {
    {kNeedle, kNeedleBitmap, 151, 151, {0, 0}, 10, 4, &header, 0, nullptr, failures, 3, {0, 0}},
    {kSweepToken, 0, 0, 0.0, {0, 0}},
    SweepValue,
    {0, 0, 0},
    {109, 4},
    sweep_table,
    3,
    6,
    0, 0.0, 0.0, {0, 0}};

ElementHeader* face_children[] = {&sweep_needle.header, &drop_needle.header, nullptr};

ElementStaticImage face = {
    {kStaticImage, kFaceBitmap, 0, 0, {0, 0}, 0, 0, &header, 0, face_children, failures, 1, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* element_list[] = {&face.header};

char gauge_name[] = "testdial";

GaugeHeader header = {kHeaderVersion, gauge_name, element_list, GAUGE_FRAME_ROUTINES, 0, 57, {}};

MouseRect mouse_rects[] = {
    {kMouseOpen, 0, 0, 0, 0, -1, 42000, {0, 0, 0, 0}},
    {kMouseClose, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseEnd, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
};

TokenVariable* const own_variables[] = {&sweep_enable, &drop_enable, nullptr};

}  // namespace

const ModuleParts gauge::kModuleParts = {&face, mouse_rects, &header, own_variables};

extern "C" {
GAUGE_EXPORT ModuleLinkage Linkage = {kLinkageId, ModuleInit, ModuleDeinit, {0, 0, 0}, {&header, nullptr}};
}
