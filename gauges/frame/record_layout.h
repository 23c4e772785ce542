// Byte offsets and sizes of the host's records in the 32-bit build.
#pragma once

#include <cstddef>

#include "panel_services.h"

#if GAUGE_ABI_32
namespace gauge {

static_assert(sizeof(void*) == 4, "gauge modules are 32-bit");

static_assert(sizeof(TokenVariable) == 32 && alignof(TokenVariable) == 8);
static_assert(offsetof(TokenVariable, value) == 16);

static_assert(sizeof(CalibrationPoint) == 24 && alignof(CalibrationPoint) == 8);
static_assert(offsetof(CalibrationPoint, value) == 8);
static_assert(offsetof(CalibrationPoint, host) == 16);

static_assert(sizeof(FailureEntry) == 12);

static_assert(sizeof(MouseRect) == 44);
static_assert(offsetof(MouseRect, cursor) == 20);
static_assert(offsetof(MouseRect, help_id) == 24);

static_assert(sizeof(ElementHeader) == 60);
static_assert(offsetof(ElementHeader, bitmap_id) == 4);
static_assert(offsetof(ElementHeader, x) == 8);
static_assert(offsetof(ElementHeader, pivot_x) == 24);
static_assert(offsetof(ElementHeader, gauge) == 32);
static_assert(offsetof(ElementHeader, children) == 40);
static_assert(offsetof(ElementHeader, failures) == 44);
static_assert(offsetof(ElementHeader, draw_flags) == 48);

static_assert(offsetof(ElementStaticImage, image) == 60);
static_assert(sizeof(ElementStaticImage) == 84);

static_assert(alignof(ElementNeedle) == 8);
static_assert(offsetof(ElementNeedle, source) == 64);
static_assert(offsetof(ElementNeedle, value_callback) == 96);
static_assert(offsetof(ElementNeedle, needle_pair) == 112);
static_assert(offsetof(ElementNeedle, calibration) == 120);
static_assert(offsetof(ElementNeedle, calibration_count) == 124);
static_assert(offsetof(ElementNeedle, max_degrees_per_tick) == 128);
static_assert(offsetof(ElementNeedle, host_angle) == 136);
static_assert(sizeof(ElementNeedle) == 160);

static_assert(offsetof(GaugeHeader, name) == 4);
static_assert(offsetof(GaugeHeader, element_list) == 8);
static_assert(offsetof(GaugeHeader, query) == 12);
static_assert(offsetof(GaugeHeader, kill) == 36);
static_assert(offsetof(GaugeHeader, default_size_mm) == 44);
static_assert(sizeof(GaugeHeader) == 96);

static_assert(offsetof(ModuleLinkage, module_init) == 4);
static_assert(offsetof(ModuleLinkage, module_deinit) == 8);
static_assert(offsetof(ModuleLinkage, gauges) == 24);
static_assert(sizeof(ModuleLinkage) == 32);

static_assert(sizeof(ImportEntry) == 8);
static_assert(sizeof(ModuleImports) == 16);

static_assert(offsetof(PanelServices, element_list_query) == 0x60);
static_assert(offsetof(PanelServices, element_list_install) == 0x64);
static_assert(offsetof(PanelServices, element_list_initialize) == 0x68);
static_assert(offsetof(PanelServices, element_list_update) == 0x6c);
static_assert(offsetof(PanelServices, element_list_generate) == 0x70);
static_assert(offsetof(PanelServices, element_list_draw) == 0x74);
static_assert(offsetof(PanelServices, element_list_kill) == 0x7c);
static_assert(offsetof(PanelServices, mouse_list_install) == 0x80);
static_assert(offsetof(PanelServices, mouse_list_register) == 0x84);
static_assert(offsetof(PanelServices, mouse_list_unregister) == 0x88);
static_assert(offsetof(PanelServices, variable_initialize) == 0x98);
static_assert(offsetof(PanelServices, variable_lookup) == 0xa0);
static_assert(sizeof(PanelServices) == 0x100);

}  // namespace gauge
#endif
