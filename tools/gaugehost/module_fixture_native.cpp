/*
 * Presents a gauge module linked into the test program as a ModuleUnderTest, with its artwork read
 * from bitmap files instead of module resources. The linkage and import tables are program
 * globals, so LinkedModule objects share them; only the image range and the art list belong to
 * each object.
 */
#include <map>

#include "gauge_frame.h"
#include "module_fixture.h"

extern "C" gauge::ModuleLinkage Linkage;

namespace gaugehost {

namespace {

class ArtFiles : public BitmapSource {
 public:
  ArtFiles(const std::string& dir, const std::vector<ArtFile>& art) : dir_(dir) {
    // If an id is listed twice, the later file replaces the earlier one.
    for (const ArtFile& a : art) files_[a.id] = a.file;
  }
  std::optional<gaugebitmap::IndexedBitmap> Load(std::uint32_t id, std::string* error) override {
    auto it = files_.find(id);
    std::vector<std::uint8_t> bytes;
    // The lookup is tested first, so an unknown id never reaches the dereference. An unknown id
    // and an unreadable file give the same message, and `error` must not be null.
    if (it == files_.end() || !gaugebitmap::ReadFile(dir_ + "/" + it->second, &bytes)) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    return gaugebitmap::DecodeBmp(bytes, error);
  }

 private:
  std::string dir_;
  std::map<std::uint32_t, std::string> files_;
};

// Linked into the test program, the module's records may lie anywhere in memory.
class LinkedModule : public ModuleUnderTest {
 public:
  LinkedModule(const std::string& art_dir, const std::vector<ArtFile>& art) : bitmaps_(art_dir, art) {}
  const ModuleImage& Image() const override { return image_; }
  gauge::ModuleLinkage* Linkage() const override { return &::Linkage; }
  gauge::ModuleImports* Imports() const override { return &ImportTable; }
  BitmapSource& Bitmaps() override { return bitmaps_; }
  // Writes to the global import table, so the latest connection applies to every LinkedModule in
  // the process.
  void Connect(gauge::PanelServices* services) override { ImportTable.panels.table = services; }

 private:
  ModuleImage image_{0, UINTPTR_MAX, 1, UINTPTR_MAX};
  ArtFiles bitmaps_;
};

}  // namespace

std::unique_ptr<ModuleUnderTest> LinkModule(const std::string& art_dir, std::vector<ArtFile> art) {
  return std::make_unique<LinkedModule>(art_dir, art);
}

}  // namespace gaugehost
