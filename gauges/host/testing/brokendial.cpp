// Gauge modules the host must refuse, one fault each, picked when built: with
// DEFAULT_ALIGNED_NEEDLE the face's child is a needle in the compilers' default
// layout (the token variable's value aligned to 8, every later field 4 bytes
// late, the host's fields cut short), with tankdial's main-tank values; with
// MOUSE_KINDS (kinds, comma-separated) the records are whole, the face is
// testdial's (brokendial.rc), and the mouse rectangle list has those kinds, so
// that only mouse-list install can find the fault; otherwise the face's
// children list points outside the image.
#include <array>
#include <cstddef>

#include "frame_records.h"

using namespace gauge;

namespace {

extern GaugeHeader header;

#ifdef DEFAULT_ALIGNED_NEEDLE
struct DefaultAlignedVariable {
  std::uint32_t token;
  std::uint32_t host_a, host_b;
  double value;
  std::uint32_t host_c[2];
};

struct DefaultAlignedNeedle {
  ElementHeader header;
  DefaultAlignedVariable source;
  ValueCallback value_callback;
  std::uint32_t zero[3];
  std::int32_t needle_pair[2];
  CalibrationPoint* calibration;
  std::uint32_t calibration_count;
  std::int32_t max_degrees_per_tick;
  std::uint32_t host[7];
};
#if GAUGE_ABI_32
static_assert(offsetof(DefaultAlignedNeedle, source) == 64 && offsetof(DefaultAlignedNeedle, value_callback) == 96);
static_assert(offsetof(DefaultAlignedNeedle, calibration) == 120 && sizeof(DefaultAlignedNeedle) == 160);
#endif

double GAUGE_CALL Level(TokenVariable*) { return 0; }

CalibrationPoint table[] = {{108, 85, 100, 0}, {135, 110, 75, 0}, {147, 145, 50, 0},
                            {144, 181, 25, 0}, {134, 201, 12, 0}, {111, 225, 0, 0}};

DefaultAlignedNeedle needle = {
    .header = {.kind = kNeedle,
               .bitmap_id = 104,
               .x = 70,
               .y = 150,
               .pivot_x = 5,
               .pivot_y = 5,
               .gauge = &header,
               .draw_flags = kDrawTransparentBlack | kDrawNeedle},
    .source = {.token = 297},
    .value_callback = Level,
    .needle_pair = {69, 8},
    .calibration = table,
    .calibration_count = 6,
    .max_degrees_per_tick = 6,
};
ElementHeader* children[] = {&needle.header, nullptr};
#define FACE_CHILDREN children
#elif defined(MOUSE_KINDS)
#define FACE_CHILDREN nullptr
#else
#define FACE_CHILDREN reinterpret_cast<ElementHeader**>(0x1000)
#endif

ElementStaticImage face = {
    .header = {.kind = kStaticImage,
               .bitmap_id = 1,
               .gauge = &header,
               .children = FACE_CHILDREN,
               .draw_flags = kDrawTransparentBlack},
};
ElementHeader* element_list[] = {&face.header};
char gauge_name[] = "brokendial";
constinit GaugeHeader header = GaugeHeaderFor(gauge_name, element_list, 57);
#ifdef MOUSE_KINDS
constexpr std::uint32_t kMouseKinds[] = {MOUSE_KINDS};

constexpr std::array<MouseRect, std::size(kMouseKinds)> MouseList() {
  std::array<MouseRect, std::size(kMouseKinds)> list{};
  for (std::size_t i = 0; i < list.size(); ++i) list[i].kind = kMouseKinds[i], list[i].cursor = -1;
  return list;
}

constinit auto mouse_list = MouseList();
constexpr MouseRect* mouse_rects = mouse_list.data();
#else
MouseRect mouse_rects[] = {{.kind = kMouseEnd, .cursor = -1}};
#endif

}  // namespace

const ModuleParts gauge::kModuleParts = {.root = &face, .mouse_rects = mouse_rects, .header = &header};

extern "C" {
GAUGE_EXPORT constinit ModuleLinkage Linkage = LinkageFor(&header);
}
