// A gauge module for tests. Natively the module's shared library is linked
// into the test program, its records put back as loaded for every open and its
// bitmaps read from the committed files; on Windows the built .gau is loaded
// afresh for every open with the host's loader.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "module_image.h"
#include "module_row.h"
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

// The module `file` as a fresh load gives it. Natively `file` is the module's
// shared library, linked into this program, and its bitmaps are the files of
// `art_dir` that `bitmaps` names; on Windows `file` is the .gau, loaded as the
// simulator would load it, which carries its bitmaps.
std::unique_ptr<ModuleUnderTest> OpenModule(const std::string& file, const std::string& art_dir,
                                            const std::vector<BitmapRow>& bitmaps);

// The gauge header's seven routines, in record order.
inline std::array<const void*, 7> Routines(const gauge::GaugeHeader& h) {
  return {reinterpret_cast<const void*>(h.query),      reinterpret_cast<const void*>(h.install),
          reinterpret_cast<const void*>(h.initialize), reinterpret_cast<const void*>(h.update),
          reinterpret_cast<const void*>(h.generate),   reinterpret_cast<const void*>(h.draw),
          reinterpret_cast<const void*>(h.kill)};
}

}  // namespace gaugehost
