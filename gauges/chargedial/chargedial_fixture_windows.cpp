/*
 * Opens the built gauge module on Windows and hands it out behind the ChargedialModule interface.
 * Image, linkage, bitmaps and service connection go through the loader's object, while the import
 * table is looked up by name on a separate library handle.
 */
#include <windows.h>

#include "chargedial_fixture.h"
#include "module_loader.h"

namespace chargedial {

namespace {

class LoadedChargedial : public ChargedialModule {
 public:
  LoadedChargedial() : module_(CHARGEDIAL_GAU), handle_(LoadLibraryA(CHARGEDIAL_GAU)) {}
  // The destructor body runs before the members are destroyed, so this reference is dropped first
  // and module_ goes afterwards.
  ~LoadedChargedial() override { FreeLibrary(handle_); }
  const gaugehost::ModuleImage& Image() const override { return module_.Image(); }
  gauge::ModuleLinkage* Linkage() const override { return module_.Linkage(); }
  gauge::ModuleImports* Imports() const override {
    return reinterpret_cast<gauge::ModuleImports*>(GetProcAddress(handle_, "ImportTable"));
  }
  gaugehost::BitmapSource& Bitmaps() override { return module_; }
  void Connect(gauge::PanelServices* services) override { module_.Connect(services); }

 private:
  gaugehost::LoadedModule module_;
  HMODULE handle_;  // a second reference, for the export the loader keeps to itself
};

}  // namespace

std::unique_ptr<ChargedialModule> OpenChargedial() { return std::make_unique<LoadedChargedial>(); }

}  // namespace chargedial
