/*
 * Chooses at compile time how the testdial module is opened: loaded from TESTDIAL_GAU on Windows,
 * elsewhere linked in with its bitmap ids paired with file names.
 */
#include "testdial_fixture.h"

#ifndef _WIN32
#include "testdial_bitmaps.h"  // from the module linked in
#endif

namespace gaugehost {

std::unique_ptr<ModuleUnderTest> OpenTestdial() {
#ifdef _WIN32
  return LoadModule(TESTDIAL_GAU);
#else
  return LinkModule(TESTDIAL_LIB, TESTDIAL_ART, {{kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}, {kLabelBitmap, "label.bmp"}});
#endif
}

}  // namespace gaugehost
