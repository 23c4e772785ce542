/*
 * Runs the tests against the gauge loaded from its built file, passing each call on to one
 * LoadedModule.
 */
#include "boostdial_fixture.h"
#include "module_loader.h"

namespace boostdial_test {

namespace {

class LoadedBoostdial : public Module {
 public:
  LoadedBoostdial() : module_(BOOSTDIAL_GAU) {}
  const gaugehost::ModuleImage& Image() const override { return module_.Image(); }
  gauge::ModuleLinkage* Linkage() const override { return module_.Linkage(); }
  // The loaded module is its own bitmap source, so this reference lasts only as long as the
  // object.
  gaugehost::BitmapSource& Bitmaps() override { return module_; }
  void Connect(gauge::PanelServices* services) override { module_.Connect(services); }

 private:
  gaugehost::LoadedModule module_;
};

}  // namespace

std::unique_ptr<Module> OpenModule() { return std::make_unique<LoadedBoostdial>(); }

}  // namespace boostdial_test
