#include "chargedial_fixture.h"

#ifndef _WIN32
#include <cstring>

#include "chargedial_bitmaps.h"
#include "gauge_frame.h"

extern "C" gauge::ModuleLinkage Linkage;
#endif

namespace chargedial {

#ifdef _WIN32

std::unique_ptr<gaugehost::ModuleUnderTest> OpenChargedial() { return gaugehost::LoadModule(CHARGEDIAL_GAU); }

#else

namespace {

// The records the host writes into, as linked: each open puts them back, as a
// fresh load of the DLL would.
void RestoreRecords() {
  struct Copy {
    void* at;
    std::vector<unsigned char> bytes;
  };
  static const std::vector<Copy> pristine = [] {
    auto copy = [](void* at, std::size_t size) {
      const auto* p = static_cast<const unsigned char*>(at);
      return Copy{at, std::vector<unsigned char>(p, p + size)};
    };
    gauge::GaugeHeader* header = ::Linkage.gauges[0];
    auto* face = reinterpret_cast<gauge::ElementStaticImage*>(header->element_list[0]);
    auto* needle = reinterpret_cast<gauge::ElementNeedle*>(face->header.children[0]);
    return std::vector<Copy>{copy(header, sizeof *header), copy(face, sizeof *face), copy(needle, sizeof *needle),
                             copy(needle->calibration, needle->calibration_count * sizeof(gauge::CalibrationPoint)),
                             copy(&ImportTable, sizeof ImportTable)};
  }();
  for (const Copy& c : pristine) std::memcpy(c.at, c.bytes.data(), c.bytes.size());
}

}  // namespace

std::unique_ptr<gaugehost::ModuleUnderTest> OpenChargedial() {
  RestoreRecords();
  return gaugehost::LinkModule(CHARGEDIAL_ART, {{kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}});
}

#endif

}  // namespace chargedial
