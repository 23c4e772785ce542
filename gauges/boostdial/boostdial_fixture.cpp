/*
 * Opens the boostdial module for the tests, pairing each bitmap resource id with its artwork file.
 */
#include "boostdial_fixture.h"

#include "boostdial_bitmaps.h"

namespace boostdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenModule() {
  return gaugehost::OpenModule(MODULE_FILE, MODULE_ART,
                               {{kFaceBitmap, "manifold_face.bmp"}, {kNeedleBitmap, "needle.bmp"}});
}

}  // namespace boostdial_test
