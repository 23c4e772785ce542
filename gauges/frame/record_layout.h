// Byte offsets and sizes of the host's records, in the 32-bit build. The
// native build shares the fields before the first address or 64-bit float.
#pragma once

#include <cstddef>

#include "panel_services.h"

namespace gauge {

// The checks from here to the 32-bit section also run in the native build, since these fields have
// the same size and place in both.
static_assert(sizeof(PixelSize) == 8);
static_assert(offsetof(PixelSize, height) == 4);

// Two 4-byte integers put the first double at 8, already a multiple of 8, so packing makes no
// difference to this record.
static_assert(sizeof(CalibrationPoint) == 24);
static_assert(offsetof(CalibrationPoint, x) == 0);
static_assert(offsetof(CalibrationPoint, y) == 4);
static_assert(offsetof(CalibrationPoint, value) == 8);
static_assert(offsetof(CalibrationPoint, host) == 16);

// Failure lists are arrays closed by a key of 0, so this size is also the step from one entry to
// the next.
static_assert(sizeof(FailureEntry) == 12);
static_assert(offsetof(FailureEntry, key) == 0);
static_assert(offsetof(FailureEntry, action) == 4);
static_assert(offsetof(FailureEntry, zero) == 8);

// Seven 4-byte fields make 28 bytes and the four unused words bring it to 44, the step between
// areas in a mouse list.
static_assert(sizeof(MouseRect) == 44);
static_assert(offsetof(MouseRect, kind) == 0);
static_assert(offsetof(MouseRect, x) == 4);
static_assert(offsetof(MouseRect, y) == 8);
static_assert(offsetof(MouseRect, width) == 12);
static_assert(offsetof(MouseRect, height) == 16);
static_assert(offsetof(MouseRect, cursor) == 20);
static_assert(offsetof(MouseRect, help_id) == 24);
static_assert(offsetof(MouseRect, unused) == 28);

// The element header up to its first address.
static_assert(offsetof(ElementHeader, kind) == 0);
static_assert(offsetof(ElementHeader, bitmap_id) == 4);
static_assert(offsetof(ElementHeader, x) == 8);
static_assert(offsetof(ElementHeader, y) == 12);
static_assert(offsetof(ElementHeader, host_a) == 16);
static_assert(offsetof(ElementHeader, pivot_x) == 24);
static_assert(offsetof(ElementHeader, pivot_y) == 28);
// Eight 4-byte fields come first, so the address starts at 32 even where addresses are 8 bytes and
// need that alignment.
static_assert(offsetof(ElementHeader, gauge) == 32);

#if GAUGE_ABI_32
// The offsets below count each address as 4 bytes, so they hold for this build alone.
static_assert(sizeof(void*) == 4, "gauge modules are 32-bit");

static_assert(sizeof(TokenVariable) == 28);
static_assert(offsetof(TokenVariable, token) == 0);
static_assert(offsetof(TokenVariable, host_a) == 4);
static_assert(offsetof(TokenVariable, host_b) == 8);
// Three words come first, so the double starts at 12. Without packing to 4 it would move to 16 and
// the record would grow from 28 bytes to 32.
static_assert(offsetof(TokenVariable, value) == 12);
static_assert(offsetof(TokenVariable, host_c) == 20);

// The size matters beyond this record: the static image and the needle both begin with a header,
// so their own fields start at 60.
static_assert(sizeof(ElementHeader) == 60);
static_assert(offsetof(ElementHeader, host_b) == 36);
static_assert(offsetof(ElementHeader, children) == 40);
static_assert(offsetof(ElementHeader, failures) == 44);
static_assert(offsetof(ElementHeader, draw_flags) == 48);
static_assert(offsetof(ElementHeader, zero) == 52);

// 60 for the header, 4 for the image address and 32 for the eight host words.
static_assert(sizeof(ElementStaticImage) == 96);
static_assert(offsetof(ElementStaticImage, header) == 0);
static_assert(offsetof(ElementStaticImage, image) == 60);
static_assert(offsetof(ElementStaticImage, host) == 64);

// The host's room starts at 124: two doubles take 16 bytes and 24 words take 96, which ends the
// record at 236.
static_assert(sizeof(ElementNeedle) == 236);
static_assert(offsetof(ElementNeedle, header) == 0);
static_assert(offsetof(ElementNeedle, source) == 60);
// The source starts at 60 and its value lies 12 bytes into it.
static_assert(offsetof(ElementNeedle, source) + offsetof(TokenVariable, value) == 72);
// The 28-byte source ends here. If it were padded to 32, the callback and the fields after it
// would shift.
static_assert(offsetof(ElementNeedle, value_callback) == 88);
static_assert(offsetof(ElementNeedle, zero) == 92);
static_assert(offsetof(ElementNeedle, needle_pair) == 104);
static_assert(offsetof(ElementNeedle, needle_pair[1]) == 108);
static_assert(offsetof(ElementNeedle, calibration) == 112);
static_assert(offsetof(ElementNeedle, calibration_count) == 116);
static_assert(offsetof(ElementNeedle, max_degrees_per_tick) == 120);
// 124 is not a multiple of 8, so this check also fails if the packing is lost.
static_assert(offsetof(ElementNeedle, host_angle) == 124);

// Twelve 4-byte fields take 48 bytes and the 51 host words take 204, which makes 252.
static_assert(sizeof(GaugeHeader) == 252);
static_assert(offsetof(GaugeHeader, version) == 0);
static_assert(offsetof(GaugeHeader, name) == 4);
static_assert(offsetof(GaugeHeader, element_list) == 8);
// The seven routines fill consecutive words from 12 to 36. Five share one function type, so
// swapping two of those in the struct would still compile; the checks by name catch it.
static_assert(offsetof(GaugeHeader, query) == 12);
static_assert(offsetof(GaugeHeader, install) == 16);
static_assert(offsetof(GaugeHeader, initialize) == 20);
static_assert(offsetof(GaugeHeader, update) == 24);
static_assert(offsetof(GaugeHeader, generate) == 28);
static_assert(offsetof(GaugeHeader, draw) == 32);
static_assert(offsetof(GaugeHeader, kill) == 36);
static_assert(offsetof(GaugeHeader, zero) == 40);
static_assert(offsetof(GaugeHeader, default_size_mm) == 44);
static_assert(offsetof(GaugeHeader, host) == 48);

// 24 bytes, then the gauge header list: our one header and the 0 that ends it.
static_assert(offsetof(ModuleLinkage, id) == 0);
static_assert(offsetof(ModuleLinkage, module_init) == 4);
static_assert(offsetof(ModuleLinkage, module_deinit) == 8);
static_assert(offsetof(ModuleLinkage, zero) == 12);
static_assert(offsetof(ModuleLinkage, gauges) == 24);
static_assert(sizeof(ModuleLinkage) == 24 + 2 * 4);

static_assert(sizeof(ImportEntry) == 8);
static_assert(offsetof(ImportEntry, id) == 0);
static_assert(offsetof(ImportEntry, table) == 4);
// Two 8-byte entries: the panel services, then the entry whose id of 0 ends the list.
static_assert(sizeof(ModuleImports) == 16);
static_assert(offsetof(ModuleImports, end) == 8);

static_assert(offsetof(PanelServices, element_list_query) == 0x60);
static_assert(offsetof(PanelServices, element_list_install) == 0x64);
static_assert(offsetof(PanelServices, element_list_initialize) == 0x68);
static_assert(offsetof(PanelServices, element_list_update) == 0x6c);
static_assert(offsetof(PanelServices, element_list_generate) == 0x70);
static_assert(offsetof(PanelServices, element_list_draw) == 0x74);
// Kill follows draw by 8 bytes instead of 4, because the unused slot at 0x78 lies between them.
static_assert(offsetof(PanelServices, element_list_kill) == 0x7c);
static_assert(offsetof(PanelServices, mouse_list_install) == 0x80);
static_assert(offsetof(PanelServices, mouse_list_register) == 0x84);
static_assert(offsetof(PanelServices, mouse_list_unregister) == 0x88);
// Three unused slots from 0x8c to 0x97 come before this one, and a single one at 0x9c separates it
// from the lookup.
static_assert(offsetof(PanelServices, variable_initialize) == 0x98);
static_assert(offsetof(PanelServices, variable_lookup) == 0xa0);
// 64 slots of 4 bytes, counting the unused ones at both ends.
static_assert(sizeof(PanelServices) == 0x100);
#endif

}  // namespace gauge
