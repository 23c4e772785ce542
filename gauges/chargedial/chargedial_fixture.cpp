#include "chargedial_fixture.h"

#ifndef _WIN32
#include "chargedial_bitmaps.h"
#endif

namespace chargedial {

std::unique_ptr<gaugehost::ModuleUnderTest> OpenChargedial() {
#ifdef _WIN32
  return gaugehost::LoadModule(CHARGEDIAL_GAU);
#else
  return gaugehost::LinkModule(CHARGEDIAL_LIB, CHARGEDIAL_ART,
                               {{kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}});
#endif
}

}  // namespace chargedial
