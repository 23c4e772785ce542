// The boostdial module under a host, for tests: linked in natively, loaded as
// boostdial.gau on Windows. Each test gets a fresh host, killed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gauge_tree.h"
#include "panel_host.h"

namespace boostdial_test {

class Module {
 public:
  virtual ~Module() = default;
  virtual const gaugehost::ModuleImage& Image() const = 0;
  virtual gauge::ModuleLinkage* Linkage() const = 0;
  virtual gaugehost::BitmapSource& Bitmaps() = 0;
  virtual void Connect(gauge::PanelServices* services) = 0;
};

std::unique_ptr<Module> OpenModule();

class BoostdialHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = OpenModule();
    tree_ = gaugehost::FindGauge(module_->Image(), module_->Linkage(), "boostdial");
    host_ = std::make_unique<gaugehost::PanelHost>(module_->Image(), tree_, module_->Bitmaps());
    module_->Connect(host_->Services());
  }
  void TearDown() override {
    if (host_->Installed()) host_->Kill();
  }
  std::uintptr_t Root() const { return reinterpret_cast<std::uintptr_t>(tree_.root); }
  std::uintptr_t Header() const { return reinterpret_cast<std::uintptr_t>(tree_.header); }
  // Draw order: face, right-arc needle, left-arc needle.
  gauge::ElementNeedle* RightNeedle() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* LeftNeedle() const { return tree_.needles.at(1); }

  std::unique_ptr<Module> module_;
  gaugehost::GaugeTree tree_;
  std::unique_ptr<gaugehost::PanelHost> host_;
};

}  // namespace boostdial_test
