// The host's record layouts. Fields marked "host" are zero in a module and are
// written by the host in place while the gauge is installed.
#pragma once

#include <cstdint>

#include "gauge_abi.h"

namespace gauge {

struct GaugeHeader;
struct ElementHeader;
struct PanelServices;

enum : std::uint32_t { kStaticImage = 0, kNeedle = 1 };
// Draw flags. 1 makes pure black pixels transparent; 2, set on every needle, is the host's.
enum : std::uint32_t { kDrawOpaque = 0, kDrawTransparentBlack = 1, kDrawNeedle = 2 };
enum : std::uint32_t { kMouseOpen = 1, kMouseClose = 3, kMouseEnd = 0 };
constexpr std::uint32_t kHeaderVersion = 610;
constexpr std::uint32_t kLinkageId = 0x13;
constexpr std::uint32_t kPanelServicesId = 0x0F;

// Packed to 4, as the host declares its records: a 64-bit float follows the
// word before it, so a token variable's value lies at byte 12 and a needle's
// value callback at 88; MinGW's and MSVC's default would align it to 8. Only
// the 32-bit build is the host's: the native one, whose addresses are 8 bytes
// anyway, keeps the alignment its sanitizers check.
#if GAUGE_ABI_32
#pragma pack(push, 4)
#endif

// Host-written width and height, the second and third words of the host's image record.
struct PixelSize {
  std::uint32_t width;
  std::uint32_t height;
};

struct TokenVariable {
  std::uint32_t token;
  std::uint32_t host_a;
  std::uint32_t host_b;
  double value;
  std::uint32_t host_c[2];
};

using ValueCallback = double(GAUGE_CALL*)(TokenVariable* source);
using ModuleRoutine = void(GAUGE_CALL*)();
using GaugeRoutine = std::int32_t(GAUGE_CALL*)();
using GaugeRoutineWithArg = std::int32_t(GAUGE_CALL*)(std::uint32_t arg);

struct CalibrationPoint {
  std::int32_t x;
  std::int32_t y;
  double value;
  double host;
};

struct FailureEntry {
  std::uint32_t key;  // 0 ends the list
  std::uint32_t action;
  std::uint32_t zero;
};

struct MouseRect {
  std::uint32_t kind;
  std::int32_t x;
  std::int32_t y;
  std::int32_t width;
  std::int32_t height;
  std::int32_t cursor;
  std::uint32_t help_id;
  std::uint32_t unused[4];
};

struct ElementHeader {
  std::uint32_t kind;
  std::uint32_t bitmap_id;
  std::int32_t x;
  std::int32_t y;
  std::uint32_t host_a[2];
  std::int32_t pivot_x;
  std::int32_t pivot_y;
  GaugeHeader* gauge;
  std::uint32_t host_b;
  ElementHeader** children;  // zero-terminated, or null for none
  FailureEntry* failures;    // key-0-terminated, or null for none
  std::uint32_t draw_flags;
  std::uint32_t zero[2];
};

struct ElementStaticImage {
  ElementHeader header;
  void* image;  // host: its image record, set during element-list install
  std::uint32_t host[8];
};

struct ElementNeedle {
  ElementHeader header;
  TokenVariable source;
  ValueCallback value_callback;
  std::uint32_t zero[3];
  std::int32_t needle_pair[2];
  CalibrationPoint* calibration;
  std::uint32_t calibration_count;
  std::int32_t max_degrees_per_tick;
  // The host's room. Our gauge host keeps the needle's angle and last reading at its start.
  double host_angle;
  double host_value;
  std::uint32_t host[24];
};

struct GaugeHeader {
  std::uint32_t version;
  const char* name;
  ElementHeader** element_list;
  GaugeRoutine query;
  GaugeRoutineWithArg install;
  GaugeRoutine initialize;
  GaugeRoutine update;
  GaugeRoutineWithArg generate;
  GaugeRoutine draw;
  GaugeRoutine kill;
  std::uint32_t zero;
  std::uint32_t default_size_mm;
  std::uint32_t host[51];
};

struct ModuleLinkage {
  std::uint32_t id;
  ModuleRoutine module_init;
  ModuleRoutine module_deinit;
  std::uint32_t zero[3];
  GaugeHeader* gauges[2];  // zero-terminated
};

struct ImportEntry {
  std::uint32_t id;  // 0 ends the list
  PanelServices* table;
};

struct ModuleImports {
  ImportEntry panels;
  ImportEntry end;
};

#if GAUGE_ABI_32
#pragma pack(pop)
#endif

}  // namespace gauge
