// The host's panel services table, reached through ImportTable.
#pragma once

#include <cstdint>

#include "gauge_records.h"

namespace gauge {

// A service is found by its position, so adding, removing or reordering a slot would make later
// calls reach the wrong function. The unused members hold places open, and their suffix is the
// byte offset in the 32-bit build.
struct PanelServices {
  // 24 slots of 4 bytes put the first named service at 0x60.
  void* unused_00[24];
  std::int32_t(GAUGE_CALL* element_list_query)(ElementHeader* root);
  std::int32_t(GAUGE_CALL* element_list_install)(ElementHeader* root, std::uint32_t param);
  std::int32_t(GAUGE_CALL* element_list_initialize)(ElementHeader* root);
  std::int32_t(GAUGE_CALL* element_list_update)(ElementHeader* root);
  std::int32_t(GAUGE_CALL* element_list_generate)(ElementHeader* root, std::uint32_t phase);
  std::int32_t(GAUGE_CALL* element_list_draw)(ElementHeader* root);
  void* unused_78;
  std::int32_t(GAUGE_CALL* element_list_kill)(ElementHeader* root);
  std::int32_t(GAUGE_CALL* mouse_list_install)(MouseRect* list, GaugeHeader* gauge, PixelSize* size);
  std::int32_t(GAUGE_CALL* mouse_list_register)(MouseRect* list, GaugeHeader* gauge);
  std::int32_t(GAUGE_CALL* mouse_list_unregister)(MouseRect* list, GaugeHeader* gauge);
  void* unused_8c[3];
  std::int32_t(GAUGE_CALL* variable_initialize)(TokenVariable* variable);
  void* unused_9c;
  std::int32_t(GAUGE_CALL* variable_lookup)(TokenVariable* variable);
  // 23 slots from 0xa4 bring the table to 0x100 bytes.
  void* unused_a4[23];
};

}  // namespace gauge
