/*
 * Opens the module for the tests, pairing each bitmap's resource id with its artwork file.
 */
#include "chargedial_fixture.h"

#include "chargedial_bitmaps.h"

namespace chargedial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenChargedial() {
  return gaugehost::OpenModule(MODULE_FILE, MODULE_ART, {{kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}});
}

}  // namespace chargedial_test
