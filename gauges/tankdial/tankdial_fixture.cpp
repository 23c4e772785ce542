#include "tankdial_fixture.h"

#include "tankdial_bitmaps.h"

namespace tankdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenTankdial() {
#ifdef _WIN32
  return gaugehost::LoadModule(TANKDIAL_GAU);
#else
  // The committed bitmaps the .rc file builds into the module.
  return gaugehost::LinkModule(TANKDIAL_LIB, TANKDIAL_ART, {{kMainLabelBitmap, "main_label.bmp"},
                                              {kFaceBitmap, "face.bmp"},
                                              {kAuxLabelBitmap, "aux_label.bmp"},
                                              {kNeedleBitmap, "needle.bmp"}});
#endif
}

}  // namespace tankdial_test
