// A gauge module whose root element's children list points outside the image.
#include "gauge_frame.h"

using namespace gauge;

namespace {

// Declared ahead because the records form a ring: the face points to the header, whose element
// list leads back to the face.
extern GaugeHeader header;

// The fault under test is the children pointer alone: a fixed, non-null address that belongs to no
// object here.
ElementStaticImage face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = 1,
               .gauge = &header,
               .children = reinterpret_cast<ElementHeader**>(0x1000),
               .draw_flags = kDrawTransparentBlack},
};
ElementHeader* element_list[] = {&face.header};
char gauge_name[] = "brokendial";
GaugeHeader header = {
    .version = kHeaderVersion,
    .name = gauge_name,
    .element_list = element_list,
    GAUGE_FRAME_ROUTINES,
    .default_size_mm = 57,
};
// Holds just the end record, so the list has no active rectangles.
MouseRect mouse_rects[] = {{.kind = kMouseEnd, .cursor = -1}};

}  // namespace

const ModuleParts gauge::kModuleParts = {.root = &face, .mouse_rects = mouse_rects, .header = &header};

extern "C" {
// The null entry ends the list of gauges.
GAUGE_EXPORT ModuleLinkage Linkage = {
    .id = kLinkageId,
    .module_init = ModuleInit,
    .module_deinit = ModuleDeinit,
    .gauges = {&header, nullptr},
};
}
