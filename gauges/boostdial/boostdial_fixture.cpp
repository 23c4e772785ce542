#include "boostdial_fixture.h"

#include "boostdial_bitmaps.h"

namespace boostdial_test {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenModule() {
#ifdef _WIN32
  return gaugehost::LoadModule(BOOSTDIAL_GAU);
#else
  return gaugehost::LinkModule(BOOSTDIAL_LIB, BOOSTDIAL_ART, {{kFaceBitmap, "manifold_face.bmp"}, {kNeedleBitmap, "needle.bmp"}});
#endif
}

}  // namespace boostdial_test
