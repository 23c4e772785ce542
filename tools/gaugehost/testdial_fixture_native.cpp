/*
 * Serves the module linked into the test program through the TestdialModule interface. Its linkage
 * record is the global symbol, its bitmaps are read and decoded from TESTDIAL_ART at each request,
 * and connecting it means storing the services pointer in the import table.
 */
#include <map>

#include "gauge_frame.h"
#include "testdial_bitmaps.h"
#include "testdial_fixture.h"

extern "C" gauge::ModuleLinkage Linkage;

namespace gaugehost {

namespace {

class FileBitmaps : public BitmapSource {
 public:
  std::optional<gaugebitmap::IndexedBitmap> Load(std::uint32_t id, std::string* error) override {
    static const std::map<std::uint32_t, const char*> files = {
        {kFaceBitmap, "face.bmp"}, {kNeedleBitmap, "needle.bmp"}, {kLabelBitmap, "label.bmp"}};
    auto it = files.find(id);
    std::vector<std::uint8_t> bytes;
    // The id is tested first, so the end iterator is not dereferenced. An unknown id and an
    // unreadable file give the same error.
    if (it == files.end() || !gaugebitmap::ReadFile(std::string(TESTDIAL_ART) + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }
};

// Linked into the test program, the module's records may lie anywhere.
class LinkedTestdial : public TestdialModule {
 public:
  LinkedTestdial() { image_ = {0, UINTPTR_MAX, 1, UINTPTR_MAX}; }
  const ModuleImage& Image() const override { return image_; }
  // The leading colons pick the global record; inside the class the plain name would mean this
  // method.
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  BitmapSource& Bitmaps() override { return bitmaps_; }
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  ModuleImage image_;
  FileBitmaps bitmaps_;
};

}  // namespace

std::unique_ptr<TestdialModule> OpenTestdial() { return std::make_unique<LinkedTestdial>(); }

}  // namespace gaugehost
