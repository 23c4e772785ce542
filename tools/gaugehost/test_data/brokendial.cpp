// A gauge module whose root element's children list points outside the image.
#include "gauge_frame.h"

using namespace gauge;

namespace {

// Declared ahead because face stores the header's address, while the header in turn reaches face
// through element_list.
extern GaugeHeader header;

// The children pointer is the bare address 0x1000, not an array defined here, so a reader has to
// compare it with the module's bounds before following it.
ElementStaticImage face = {
    {kStaticImage, 1, 0, 0, {0, 0}, 0, 0, &header, 0, (ElementHeader**)0x1000, nullptr, 1, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0}};
ElementHeader* element_list[] = {&face.header};
char gauge_name[] = "brokendial";
GaugeHeader header = {kHeaderVersion, gauge_name, element_list, GAUGE_FRAME_ROUTINES, 0, 57, {}};
MouseRect mouse_rects[] = {{kMouseEnd, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}}};

}  // namespace

const ModuleParts gauge::kModuleParts = {&face, mouse_rects, &header, nullptr};

extern "C" {
GAUGE_EXPORT ModuleLinkage Linkage = {kLinkageId, ModuleInit, ModuleDeinit, {0, 0, 0}, {&header, nullptr}};
}
