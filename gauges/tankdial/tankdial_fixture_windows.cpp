/*
 * Runs the tests on a built module file instead: the adapter opens TANKDIAL_GAU as a LoadedModule
 * and forwards every request to it.
 */
#include "module_loader.h"
#include "tankdial_fixture.h"

namespace tankdial_test {

namespace {

class LoadedTankdial : public ModuleUnderTest {
 public:
  LoadedTankdial() : module_(TANKDIAL_GAU) {}
  const gaugehost::ModuleImage& Image() const override { return module_.Image(); }
  gauge::ModuleLinkage* Linkage() const override { return module_.Linkage(); }
  // The loaded module is its own bitmap source, so the reference lasts as long as this object.
  gaugehost::BitmapSource& Bitmaps() override { return module_; }
  void Connect(gauge::PanelServices* services) override { module_.Connect(services); }

 private:
  gaugehost::LoadedModule module_;
};

}  // namespace

std::unique_ptr<ModuleUnderTest> OpenTankdial() { return std::make_unique<LoadedTankdial>(); }

}  // namespace tankdial_test
