/*
 * Gives tests the built module through the host's loader: each open constructs a new LoadedModule,
 * and a thin wrapper that owns it forwards every call to it, bitmap loading included.
 */
#include "module_fixture.h"
#include "module_loader.h"

namespace gaugehost {

namespace {

class LoadedModuleUnderTest : public ModuleUnderTest {
 public:
  explicit LoadedModuleUnderTest(const std::string& path) : module_(path) {}
  const ModuleImage& Image() const override { return module_.Image(); }
  gauge::ModuleLinkage* Linkage() const override { return module_.Linkage(); }
  gauge::ModuleImports* Imports() const override { return module_.Imports(); }
  BitmapSource& Bitmaps() override { return module_; }
  void Connect(gauge::PanelServices* services) override { module_.Connect(services); }

 private:
  LoadedModule module_;
};

}  // namespace

// The art directory and bitmap rows go unused, since the loaded module is itself the bitmap
// source.
std::unique_ptr<ModuleUnderTest> OpenModule(const std::string& file, const std::string&,
                                            const std::vector<BitmapRow>&) {
  return std::make_unique<LoadedModuleUnderTest>(file);
}

}  // namespace gaugehost
