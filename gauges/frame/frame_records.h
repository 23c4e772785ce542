// The records every module states alike, from the few facts that set one apart: its gauge
// header, its mouse rectangle list and its linkage. Each is a constant expression, so that a
// module's records stay writable data with constant initial values (`constinit`): nothing runs
// to set them up. Every field not named is 0: the host's.
#pragma once

#include <array>
#include <cstdint>

#include "gauge_frame.h"

namespace gauge {

// The gauge header: the name the host finds the gauge by, its element list, its default size
// in millimetres, and the frame's seven routines.
constexpr GaugeHeader GaugeHeaderFor(const char* name, ElementHeader** element_list, std::uint32_t default_size_mm) {
  return {
      .version = kHeaderVersion,
      .name = name,
      .element_list = element_list,
      .query = GaugeQuery,
      .install = GaugeInstall,
      .initialize = GaugeInitialize,
      .update = GaugeUpdate,
      .generate = GaugeGenerate,
      .draw = GaugeDraw,
      .kill = GaugeKill,
      .default_size_mm = default_size_mm,
  };
}

// One area, the outermost: it takes the size handed to mouse-list install, and its tooltip is
// the host's text `help_id`.
constexpr std::array<MouseRect, 3> OneMouseArea(std::uint32_t help_id) {
  return {{
      {.kind = kMouseOpen, .cursor = -1, .help_id = help_id},
      {.kind = kMouseClose, .cursor = -1},
      {.kind = kMouseEnd, .cursor = -1},
  }};
}

// An outermost area without a tooltip, and inside it, at its corner, an area of `width` by
// `height` with the tooltip `help_id`.
constexpr std::array<MouseRect, 5> MouseAreaWithin(std::int32_t width, std::int32_t height, std::uint32_t help_id) {
  return {{
      {.kind = kMouseOpen, .cursor = -1},
      {.kind = kMouseOpen, .width = width, .height = height, .cursor = -1, .help_id = help_id},
      {.kind = kMouseClose, .cursor = -1},
      {.kind = kMouseClose, .cursor = -1},
      {.kind = kMouseEnd, .cursor = -1},
  }};
}

// The module's linkage: its one gauge header, and its init and deinit routines (one empty
// routine may serve as both).
constexpr ModuleLinkage LinkageFor(GaugeHeader* header, ModuleRoutine module_init = ModuleInit,
                                   ModuleRoutine module_deinit = ModuleDeinit) {
  return {
      .id = kLinkageId,
      .module_init = module_init,
      .module_deinit = module_deinit,
      .gauges = {header, nullptr},
  };
}

}  // namespace gauge
