#include "tankdial_fixture.h"

#include "tankdial_bitmaps.h"

namespace tankdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenTankdial() {
  // The committed bitmaps the .rc file builds into the module.
  return gaugehost::OpenModule(MODULE_FILE, MODULE_ART,
                               {{kMainLabelBitmap, "main_label.bmp"},
                                {kFaceBitmap, "face.bmp"},
                                {kAuxLabelBitmap, "aux_label.bmp"},
                                {kNeedleBitmap, "needle.bmp"}});
}

}  // namespace tankdial_test
