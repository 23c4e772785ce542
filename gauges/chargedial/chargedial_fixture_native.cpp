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
    if (it == files.end() || !gaugebitmap::ReadFile(std::string(CHARGEDIAL_ART) + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }
};

// Linked into the test program, the module's records may lie anywhere.
class LinkedChargedial : public ChargedialModule {
 public:
  LinkedChargedial() { image_ = {0, UINTPTR_MAX, 1, UINTPTR_MAX}; }
  const gaugehost::ModuleImage& Image() const override { return image_; }
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  gauge::ModuleImports* Imports() const override { return &ImportTable; }
  gaugehost::BitmapSource& Bitmaps() override { return bitmaps_; }
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  gaugehost::ModuleImage image_;
  FileBitmaps bitmaps_;
};

}  // namespace

std::unique_ptr<ChargedialModule> OpenChargedial() { return std::make_unique<LinkedChargedial>(); }

}  // namespace chargedial
