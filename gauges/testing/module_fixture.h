// A gauge module for tests, and a host on one of its gauges. Natively the
// module's shared library is linked into the test program, its records put back
// as loaded for every test and its bitmaps read from the committed files; on
// Windows the built .gau is loaded afresh for every test with the host's loader.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gauge_tree.h"
#include "module_image.h"
#include "panel_host.h"

namespace gaugehost {

class ModuleUnderTest {
 public:
  virtual ~ModuleUnderTest() = default;
  virtual const ModuleImage& Image() const = 0;
  virtual gauge::ModuleLinkage* Linkage() const = 0;
  virtual gauge::ModuleImports* Imports() const = 0;
  virtual BitmapSource& Bitmaps() = 0;
  virtual void Connect(gauge::PanelServices* services) = 0;
};

// A bitmap the module's .rc file builds in: its resource id and file name.
struct ArtFile {
  std::uint32_t id;
  const char* file;
};

// The module `file` as a fresh load gives it. Natively `file` is the module's
// shared library, linked into this program, and its bitmaps are the files `art`
// names in `art_dir`; on Windows `file` is the .gau, loaded as the simulator would
// load it, which carries its bitmaps.
std::unique_ptr<ModuleUnderTest> OpenModule(const std::string& file, const std::string& art_dir,
                                            std::vector<ArtFile> art);

// The gauge header's seven routines, in record order.
inline std::array<const void*, 7> Routines(const gauge::GaugeHeader& h) {
  return {reinterpret_cast<const void*>(h.query),    reinterpret_cast<const void*>(h.install),
          reinterpret_cast<const void*>(h.initialize), reinterpret_cast<const void*>(h.update),
          reinterpret_cast<const void*>(h.generate), reinterpret_cast<const void*>(h.draw),
          reinterpret_cast<const void*>(h.kill)};
}

// A host on the gauge `gauge` of the module `open` gives, killed again after each test.
class ModuleHostTest : public ::testing::Test {
 protected:
  using Opener = std::unique_ptr<ModuleUnderTest> (*)();
  ModuleHostTest(Opener open, const char* gauge) : open_(open), gauge_(gauge) {}

  void SetUp() override {
    module_ = open_();
    tree_ = FindGauge(module_->Image(), module_->Linkage(), gauge_);
    host_ = std::make_unique<PanelHost>(module_->Image(), tree_, module_->Bitmaps());
    module_->Connect(host_->Services());
  }
  void TearDown() override {
    if (host_ && host_->Installed()) host_->Kill();
  }
  std::uintptr_t Root() const { return reinterpret_cast<std::uintptr_t>(tree_.root); }
  std::uintptr_t Header() const { return reinterpret_cast<std::uintptr_t>(tree_.header); }

  std::unique_ptr<ModuleUnderTest> module_;
  GaugeTree tree_;
  std::unique_ptr<PanelHost> host_;

 private:
  Opener open_;
  const char* gauge_;
};

}  // namespace gaugehost
