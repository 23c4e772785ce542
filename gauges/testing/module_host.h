// A host on the gauge module a test program is built on: MODULE_FILE, whose
// committed bitmaps lie in MODULE_ART (add_module_test gives both). Each test
// gets the module as a fresh load gives it, and the host is killed after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gauge_tree.h"
#include "module_fixture.h"
#include "module_row.h"

namespace gaugehost {

// The module, with the bitmaps its row names.
inline std::unique_ptr<ModuleUnderTest> OpenModuleUnderTest(const ModuleRow& row) {
  return OpenModule(MODULE_FILE, MODULE_ART, row.bitmaps);
}

// A host on the row's gauge.
class ModuleHost : public ::testing::Test {
 protected:
  explicit ModuleHost(const ModuleRow& row) : row_(row) {}

  void SetUp() override {
    module_ = OpenModuleUnderTest(row_);
    tree_ = FindGauge(module_->Image(), module_->Linkage(), row_.gauge);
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
  const ModuleRow& row_;
};

}  // namespace gaugehost
