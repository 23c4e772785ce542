// The shared gauge routines. A module supplies its records and fills in
// ModuleParts; the routines forward every host call to the panel services.
#pragma once

#include "panel_services.h"
#include "record_layout.h"

namespace gauge {

struct ModuleParts {
  ElementStaticImage* root;
  MouseRect* mouse_rects;
  GaugeHeader* header;
  TokenVariable* const* own_variables;  // bound at install, in order; null-terminated or null
};

// Defined once by each module.
extern const ModuleParts kModuleParts;

std::int32_t GAUGE_CALL GaugeQuery();
std::int32_t GAUGE_CALL GaugeInstall(std::uint32_t param);
std::int32_t GAUGE_CALL GaugeInitialize();
std::int32_t GAUGE_CALL GaugeUpdate();
std::int32_t GAUGE_CALL GaugeGenerate(std::uint32_t phase);
std::int32_t GAUGE_CALL GaugeDraw();
std::int32_t GAUGE_CALL GaugeKill();

void GAUGE_CALL ModuleInit();
void GAUGE_CALL ModuleDeinit();

// The panel services the host wrote into ImportTable.
PanelServices* Services();

}  // namespace gauge

extern "C" GAUGE_EXPORT gauge::ModuleImports ImportTable;
