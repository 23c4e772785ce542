/*
 * Serves the module loaded from TESTDIAL_GAU through the TestdialModule interface. A single
 * LoadedModule member answers the calls and is itself the bitmap source, so the references handed
 * out last only as long as this object.
 */
#include "module_loader.h"
#include "testdial_fixture.h"

namespace gaugehost {

namespace {

class LoadedTestdial : public TestdialModule {
 public:
  LoadedTestdial() : module_(TESTDIAL_GAU) {}
  const ModuleImage& Image() const override { return module_.Image(); }
  gauge::ModuleLinkage* Linkage() const override { return module_.Linkage(); }
  BitmapSource& Bitmaps() override { return module_; }
  void Connect(gauge::PanelServices* services) override { module_.Connect(services); }

 private:
  LoadedModule module_;
};

}  // namespace

std::unique_ptr<TestdialModule> OpenTestdial() { return std::make_unique<LoadedTestdial>(); }

}  // namespace gaugehost
