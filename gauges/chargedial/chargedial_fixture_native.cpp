/*
 * Serves the chargedial module to tests when it is linked into the test program. Opening it puts
 * the module's global records back to a snapshot taken at the first open, then hands out pointers
 * to those same globals, with bitmaps decoded from the artwork directory. The records are shared,
 * so opening a second module while one is in use resets the first one's data.
 */
#include <cstring>
#include <map>

#include "chargedial_bitmaps.h"
#include "chargedial_fixture.h"
#include "gauge_frame.h"

extern "C" gauge::ModuleLinkage Linkage;

namespace chargedial {

namespace {

class FileBitmaps : public gaugehost::BitmapSource {
 public:
  std::optional<gaugebitmap::IndexedBitmap> Load(std::uint32_t id, std::string* error) override {
    static const std::map<std::uint32_t, const char*> files = {{kFaceBitmap, "face.bmp"},
                                                               {kNeedleBitmap, "needle.bmp"}};
    auto it = files.find(id);
    std::vector<std::uint8_t> bytes;
    // The lookup is tested first, so the file name is read just for a known id. An unknown id and
    // an unreadable file give the same error.
    if (it == files.end() || !gaugebitmap::ReadFile(std::string(CHARGEDIAL_ART) + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }
};

// The records the host writes into, as linked: each open puts them back, as a
// fresh load of the DLL would.
void RestoreRecords() {
  struct Copy {
    void* at;
    std::vector<unsigned char> bytes;
  };
  // Filled once, on the first call, so that call must come before a host writes to the records.
  // The needle and its calibration are found by following the header's pointers.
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

// Linked into the test program, the module's records may lie anywhere.
class LinkedChargedial : public ChargedialModule {
 public:
  LinkedChargedial() {
    RestoreRecords();
    image_ = {0, UINTPTR_MAX, 1, UINTPTR_MAX};
  }
  const gaugehost::ModuleImage& Image() const override { return image_; }
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  gauge::ModuleImports* Imports() const override { return &ImportTable; }
  gaugehost::BitmapSource& Bitmaps() override { return bitmaps_; }
  // Writes into the import table, which the snapshot covers, so the next open undoes the
  // connection.
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  gaugehost::ModuleImage image_;
  FileBitmaps bitmaps_;
};

}  // namespace

std::unique_ptr<ChargedialModule> OpenChargedial() { return std::make_unique<LinkedChargedial>(); }

}  // namespace chargedial
