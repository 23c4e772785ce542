// "Dual_Fuel_Q_RIGHT_pct_ms": the right main and auxiliary tanks in percent,
// two needles about their own pivots under two lettered bands.
#include "fuel_percent.h"
#include "gauge_frame.h"
#include "tankdial_bitmaps.h"
#include "tankdial_layout.h"

using namespace gauge;
using namespace tankdial;

namespace {

extern GaugeHeader header;

FailureEntry fuel_failures[] = {{1, 2, 0}, {10, 1, 0}, {0, 0, 0}};

ElementNeedle aux_needle = {
    {kNeedle, kNeedleBitmap, kAuxPivot.x, kAuxPivot.y, {0, 0}, kNeedleBitmapPivot.x, kNeedleBitmapPivot.y,
     &header, 0, nullptr, fuel_failures, 3, {0, 0}},
    {kAuxLevelToken, 0, 0, 0.0, {0, 0}},
    AuxFuelPercent,
    {0, 0, 0},
    {69, 8},
    aux_tank_table,
    kScalePoints,
    6,
    0, 0.0, 0.0, {0, 0}};

ElementNeedle main_needle = {
    {kNeedle, kNeedleBitmap, kMainPivot.x, kMainPivot.y, {0, 0}, kNeedleBitmapPivot.x, kNeedleBitmapPivot.y,
     &header, 0, nullptr, fuel_failures, 3, {0, 0}},
    {kMainLevelToken, 0, 0, 0.0, {0, 0}},
    MainFuelPercent,
    {0, 0, 0},
    {69, 8},
    main_tank_table,
    kScalePoints,
    6,
    0, 0.0, 0.0, {0, 0}};

// Drawn after the needles and opaque, so the needles pass beneath the lettering.
ElementStaticImage aux_label = {
    {kStaticImage, kAuxLabelBitmap, kAuxLabel.x, kAuxLabel.y, {0, 0}, 0, 0, &header, 0, nullptr, nullptr, 0,
     {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementStaticImage main_label = {
    {kStaticImage, kMainLabelBitmap, kMainLabel.x, kMainLabel.y, {0, 0}, 0, 0, &header, 0, nullptr, nullptr, 0,
     {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* face_children[] = {&aux_needle.header, &main_needle.header, &aux_label.header,
                                  &main_label.header, nullptr};

ElementStaticImage face = {
    {kStaticImage, kFaceBitmap, 0, 0, {0, 0}, 0, 0, &header, 0, face_children, fuel_failures, 1, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};

ElementHeader* element_list[] = {&face.header};

char gauge_name[] = "Dual_Fuel_Q_RIGHT_pct_ms";

GaugeHeader header = {kHeaderVersion, gauge_name, element_list, GAUGE_FRAME_ROUTINES, 0, 57, {}};

MouseRect fuel_mouse_rects[] = {
    {kMouseOpen, 0, 0, 0, 0, -1, 42500, {0, 0, 0, 0}},
    {kMouseClose, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
    {kMouseEnd, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
};

// Bound at install in this order.
TokenVariable* const own_variables[] = {&aux_companion, &main_companion, nullptr};

}  // namespace

const ModuleParts gauge::kModuleParts = {&face, fuel_mouse_rects, &header, own_variables};

// One empty routine serves as both module init and deinit.
extern "C" {
GAUGE_EXPORT ModuleLinkage Linkage = {kLinkageId, ModuleInit, ModuleInit, {0, 0, 0}, {&header, nullptr}};
}
