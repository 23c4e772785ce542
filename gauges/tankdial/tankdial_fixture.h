// A gauge host on tankdial: the module linked in natively, the built
// tankdial.gau loaded under Windows. Killed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gauge_tree.h"
#include "module_image.h"
#include "panel_host.h"

namespace tankdial_test {

class ModuleUnderTest {
 public:
  virtual ~ModuleUnderTest() = default;
  virtual const gaugehost::ModuleImage& Image() const = 0;
  virtual gauge::ModuleLinkage* Linkage() const = 0;
  virtual gaugehost::BitmapSource& Bitmaps() = 0;
  virtual void Connect(gauge::PanelServices* services) = 0;
};

std::unique_ptr<ModuleUnderTest> OpenTankdial();

inline constexpr char kGaugeName[] = "Dual_Fuel_Q_RIGHT_pct_ms";

class TankdialHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = OpenTankdial();
    tree_ = gaugehost::FindGauge(module_->Image(), module_->Linkage(), kGaugeName);
    host_ = std::make_unique<gaugehost::PanelHost>(module_->Image(), tree_, module_->Bitmaps());
    module_->Connect(host_->Services());
  }
  void TearDown() override {
    if (host_->Installed()) host_->Kill();
  }
  std::uintptr_t Root() const { return reinterpret_cast<std::uintptr_t>(tree_.root); }
  std::uintptr_t Header() const { return reinterpret_cast<std::uintptr_t>(tree_.header); }
  // In element order: the aux-tank needle, then the main-tank needle.
  gauge::ElementNeedle* AuxNeedle() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* MainNeedle() const { return tree_.needles.at(1); }

  std::unique_ptr<ModuleUnderTest> module_;
  gaugehost::GaugeTree tree_;
  std::unique_ptr<gaugehost::PanelHost> host_;
};

}  // namespace tankdial_test
