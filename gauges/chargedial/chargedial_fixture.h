// The chargedial module for tests: linked in natively, loaded as a DLL on
// Windows; and a host on its gauge, killed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gauge_tree.h"
#include "panel_host.h"

namespace chargedial {

class ChargedialModule {
 public:
  virtual ~ChargedialModule() = default;
  virtual const gaugehost::ModuleImage& Image() const = 0;
  virtual gauge::ModuleLinkage* Linkage() const = 0;
  virtual gauge::ModuleImports* Imports() const = 0;
  virtual gaugehost::BitmapSource& Bitmaps() = 0;
  virtual void Connect(gauge::PanelServices* services) = 0;
};

std::unique_ptr<ChargedialModule> OpenChargedial();

class ChargedialHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = OpenChargedial();
    tree_ = gaugehost::FindGauge(module_->Image(), module_->Linkage(), "chargedial");
    host_ = std::make_unique<gaugehost::PanelHost>(module_->Image(), tree_, module_->Bitmaps());
    module_->Connect(host_->Services());
  }
  void TearDown() override {
    if (host_->Installed()) host_->Kill();
  }
  std::uintptr_t Root() const { return reinterpret_cast<std::uintptr_t>(tree_.root); }
  std::uintptr_t Header() const { return reinterpret_cast<std::uintptr_t>(tree_.header); }
  gauge::ElementNeedle* Needle() const { return tree_.needles.at(0); }

  std::unique_ptr<ChargedialModule> module_;
  gaugehost::GaugeTree tree_;
  std::unique_ptr<gaugehost::PanelHost> host_;
};

}  // namespace chargedial
