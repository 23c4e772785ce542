/*
 * Puts the gauge linked into the test program behind the interface the host tests use. The records
 * are reached through the global Linkage, the bitmaps are read from BMP files, and Connect stores
 * the panel services directly in the import table.
 */
#include <map>

#include "boostdial_bitmaps.h"
#include "boostdial_fixture.h"
#include "gauge_frame.h"

extern "C" gauge::ModuleLinkage Linkage;

namespace boostdial_test {

namespace {

class ArtFiles : public gaugehost::BitmapSource {
 public:
  std::optional<gaugebitmap::IndexedBitmap> Load(std::uint32_t id, std::string* error) override {
    static const std::map<std::uint32_t, const char*> files = {{kFaceBitmap, "manifold_face.bmp"},
                                                               {kNeedleBitmap, "needle.bmp"}};
    auto it = files.find(id);
    std::vector<std::uint8_t> bytes;
    // The id is checked first, so the end iterator is never dereferenced; an unknown id and an
    // unreadable file report the same error.
    if (it == files.end() || !gaugebitmap::ReadFile(std::string(BOOSTDIAL_ART) + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }
};

// Linked into the test program, the records may lie anywhere in memory.
class LinkedModule : public Module {
 public:
  const gaugehost::ModuleImage& Image() const override { return image_; }
  // The leading :: is needed because this method's own name hides the global record.
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  gaugehost::BitmapSource& Bitmaps() override { return bitmaps_; }
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  gaugehost::ModuleImage image_{0, UINTPTR_MAX, 1, UINTPTR_MAX};
  ArtFiles bitmaps_;
};

}  // namespace

std::unique_ptr<Module> OpenModule() { return std::make_unique<LinkedModule>(); }

}  // namespace boostdial_test
