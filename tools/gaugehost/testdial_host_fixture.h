// A host on the testdial gauge, killed again after each test.
#pragma once

#include <gtest/gtest.h>

#include "gauge_tree.h"
#include "panel_host.h"
#include "testdial_fixture.h"

namespace gaugehost {

class TestdialHost : public ::testing::Test {
 protected:
  // The order matters: the gauge is looked up in the opened module, the host is built on both, and
  // its services exist only after that.
  void SetUp() override {
    module_ = OpenTestdial();
    tree_ = FindGauge(module_->Image(), module_->Linkage(), "testdial");
    host_ = std::make_unique<PanelHost>(module_->Image(), tree_, module_->Bitmaps());
    module_->Connect(host_->Services());
  }
  void TearDown() override {
    // A test may have killed the gauge already or never installed it.
    if (host_->Installed()) host_->Kill();
  }
  std::uintptr_t Root() const { return reinterpret_cast<std::uintptr_t>(tree_.root); }
  std::uintptr_t Header() const { return reinterpret_cast<std::uintptr_t>(tree_.header); }

  // Declared before the host so that it is destroyed after it.
  std::unique_ptr<TestdialModule> module_;
  GaugeTree tree_;
  std::unique_ptr<PanelHost> host_;
};

}  // namespace gaugehost
