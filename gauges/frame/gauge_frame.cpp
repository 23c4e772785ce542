/*
 * Forwards the host's calls on a gauge to the panel services, passing the records that
 * kModuleParts names. The service table is null until the host fills in ImportTable, so no gauge
 * routine may run before that.
 */
#include "gauge_frame.h"

extern "C" {
// C linkage keeps C++ name mangling out of the exported name.
GAUGE_EXPORT gauge::ModuleImports ImportTable = {{gauge::kPanelServicesId, nullptr}, {0, nullptr}};
}

namespace gauge {

PanelServices* Services() { return ImportTable.panels.table; }

namespace {
ElementHeader* Root() { return &kModuleParts.root->header; }
}  // namespace

std::int32_t GAUGE_CALL GaugeQuery() { return Services()->element_list_query(Root()); }

// The host receives the result of the mouse-list registration; those of the earlier calls are
// dropped.
std::int32_t GAUGE_CALL GaugeInstall(std::uint32_t param) {
  PanelServices* services = Services();
  services->element_list_install(Root(), param);
  if (TokenVariable* const* own = kModuleParts.own_variables) {
    for (; *own != nullptr; ++own) services->variable_initialize(*own);
  }
  // The image record exists only once element-list install has returned.
  auto* size = reinterpret_cast<PixelSize*>(static_cast<char*>(kModuleParts.root->image) + 4);
  // The size points 4 bytes into the image record, past its first word, so it stays tied to that
  // record.
  services->mouse_list_install(kModuleParts.mouse_rects, kModuleParts.header, size);
  return services->mouse_list_register(kModuleParts.mouse_rects, kModuleParts.header);
}

std::int32_t GAUGE_CALL GaugeInitialize() { return Services()->element_list_initialize(Root()); }
std::int32_t GAUGE_CALL GaugeUpdate() { return Services()->element_list_update(Root()); }
std::int32_t GAUGE_CALL GaugeGenerate(std::uint32_t phase) { return Services()->element_list_generate(Root(), phase); }
std::int32_t GAUGE_CALL GaugeDraw() { return Services()->element_list_draw(Root()); }

// Takes the mouse list down while the elements still stand, the reverse of install's order.
std::int32_t GAUGE_CALL GaugeKill() {
  PanelServices* services = Services();
  services->mouse_list_unregister(kModuleParts.mouse_rects, kModuleParts.header);
  return services->element_list_kill(Root());
}

// LinkageFor takes this pair as its defaults, for a module with nothing to set up.
void GAUGE_CALL ModuleInit() {}
void GAUGE_CALL ModuleDeinit() {}

}  // namespace gauge

#if GAUGE_ABI_32
// The loader's entry point: the module needs no run-time start-up, so it only reports success.
extern "C" int __stdcall GaugeDllEntry(void*, unsigned long, void*) { return 1; }
#endif
