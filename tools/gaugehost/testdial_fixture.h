// The testdial module for host tests: linked in natively, loaded as a DLL on Windows.
#pragma once

#include <memory>

#include "module_image.h"
#include "panel_host.h"

namespace gaugehost {

class TestdialModule {
 public:
  virtual ~TestdialModule() = default;
  virtual const ModuleImage& Image() const = 0;
  virtual gauge::ModuleLinkage* Linkage() const = 0;
  virtual BitmapSource& Bitmaps() = 0;
  virtual void Connect(gauge::PanelServices* services) = 0;
};

std::unique_ptr<TestdialModule> OpenTestdial();

}  // namespace gaugehost
