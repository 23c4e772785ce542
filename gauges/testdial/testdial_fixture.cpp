/*
 * Opens the testdial module with its three bitmap ids, each paired with its artwork's file name.
 */
#include "testdial_fixture.h"

#include "testdial_bitmaps.h"

namespace gaugehost {

std::unique_ptr<ModuleUnderTest> OpenTestdial() {
  return OpenModule(MODULE_FILE, MODULE_ART,
                    {{kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}, {kLabelBitmap, "label.bmp"}});
}

}  // namespace gaugehost
