/*
 * Lets the host's tests run on the module's records linked into the same program. OpenTankdial
 * returns an adapter that hands out the global Linkage record, decodes bitmaps from the files in
 * TANKDIAL_ART, and connects the host's services through the global ImportTable. Those records are
 * shared by all adapters in the process.
 */
#include <map>
#include <string>

#include "gauge_frame.h"
#include "tankdial_bitmaps.h"
#include "tankdial_fixture.h"

extern "C" gauge::ModuleLinkage Linkage;

namespace tankdial_test {

namespace {

// The committed bitmaps the .rc file builds into the module.
class ArtFiles : public gaugehost::BitmapSource {
 public:
  std::optional<gaugebitmap::IndexedBitmap> Load(std::uint32_t id, std::string* error) override {
    static const std::map<std::uint32_t, const char*> files = {{kMainLabelBitmap, "main_label.bmp"},
                                                               {kFaceBitmap, "face.bmp"},
                                                               {kAuxLabelBitmap, "aux_label.bmp"},
                                                               {kNeedleBitmap, "needle.bmp"}};
    auto it = files.find(id);
    std::vector<std::uint8_t> bytes;
    // The order matters: it->second may be read just when the id was found. An unknown id and an
    // unreadable file give the same error.
    if (it == files.end() || !gaugebitmap::ReadFile(std::string(TANKDIAL_ART) + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }
};

// Linked into the test program, the module's records may lie anywhere.
class LinkedTankdial : public ModuleUnderTest {
 public:
  LinkedTankdial() { image_ = {0, UINTPTR_MAX, 1, UINTPTR_MAX}; }
  const gaugehost::ModuleImage& Image() const override { return image_; }
  // The leading :: is needed, since a plain Linkage would name this method.
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  gaugehost::BitmapSource& Bitmaps() override { return bitmaps_; }
  // Writes to the global table, so the latest call decides for every adapter.
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  gaugehost::ModuleImage image_;
  ArtFiles bitmaps_;
};

}  // namespace

std::unique_ptr<ModuleUnderTest> OpenTankdial() { return std::make_unique<LinkedTankdial>(); }

}  // namespace tankdial_test
