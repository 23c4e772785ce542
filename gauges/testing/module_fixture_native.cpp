// Natively a module is built as a shared library and linked into its test
// program. Its bounds are the library's loaded segments, and before each test
// its writable data is put back as it stood after loading, as a fresh load of
// the DLL gives it under Windows.
#include <dlfcn.h>
#include <link.h>

#include <map>

#include "bmp_file.h"
#include "gauge_frame.h"
#include "module_fixture.h"

namespace gaugehost {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

class ArtFiles : public BitmapSource {
 public:
  ArtFiles(const std::string& dir, const std::vector<BitmapRow>& bitmaps) : dir_(dir) {
    for (const BitmapRow& b : bitmaps) files_[b.id] = b.file;
  }
  std::optional<imaging::IndexedImage> Load(std::uint32_t id, std::string* error) override {
    auto it = files_.find(id);
    const auto bytes = it == files_.end() ? std::nullopt : imaging::ReadBytes(dir_ + "/" + it->second);
    if (!bytes || bytes->size() < kFileHeaderSize) {
      *error = "no such bitmap";
      return std::nullopt;
    }
    // What the resource compiler builds in: the file without its file header.
    return DecodeModuleBitmap(bytes->data() + kFileHeaderSize, bytes->size() - kFileHeaderSize, error);
  }

 private:
  std::string dir_;
  std::map<std::uint32_t, std::string> files_;
};

// The sanitizer poisons the gaps between globals, so the data is copied byte by
// byte without its checks (and through volatile, so no memcpy stands in).
__attribute__((no_sanitize_address)) void CopyBytes(volatile unsigned char* to, const volatile unsigned char* from,
                                                    std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
}

struct Segments {
  std::uintptr_t inside;  // an address of the library looked for
  ModuleImage image;      // its data: what is writable after relocation
};

int FindSegments(dl_phdr_info* info, std::size_t, void* arg) {
  auto* s = static_cast<Segments*>(arg);
  std::uintptr_t begin = UINTPTR_MAX, end = 0, code_begin = UINTPTR_MAX, code_end = 0, relro_end = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& p = info->dlpi_phdr[i];
    const std::uintptr_t from = info->dlpi_addr + p.p_vaddr, to = from + p.p_memsz;
    if (p.p_type == PT_GNU_RELRO) relro_end = to;
    if (p.p_type != PT_LOAD) continue;
    begin = std::min(begin, from);
    end = std::max(end, to);
    if (p.p_flags & PF_X) {
      code_begin = std::min(code_begin, from);
      code_end = std::max(code_end, to);
    }
  }
  if (s->inside < begin || s->inside >= end) return 0;
  s->image = ModuleImage{begin, end, code_begin, code_end, {}};
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& p = info->dlpi_phdr[i];
    if (p.p_type != PT_LOAD || !(p.p_flags & PF_W)) continue;
    std::uintptr_t from = info->dlpi_addr + p.p_vaddr;
    const std::uintptr_t to = from + p.p_memsz;
    if (relro_end > from && relro_end <= to) from = relro_end;  // read-only once relocated
    if (from < to) s->image.data.push_back({from, to});
  }
  return 1;
}

// One linked module library: its bounds, exports and data as loaded.
struct Library {
  ModuleImage image;
  gauge::ModuleLinkage* linkage;
  gauge::ModuleImports* imports;
  std::vector<std::pair<std::uintptr_t, std::vector<unsigned char>>> pristine;

  explicit Library(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) throw GaugeError(path + " is not linked into this program");
    linkage = static_cast<gauge::ModuleLinkage*>(dlsym(handle, "Linkage"));
    imports = static_cast<gauge::ModuleImports*>(dlsym(handle, "ImportTable"));
    if (linkage == nullptr || imports == nullptr) throw GaugeError(path + " does not export Linkage and ImportTable");
    Segments s{reinterpret_cast<std::uintptr_t>(linkage), {}};
    dl_iterate_phdr(FindSegments, &s);
    image = s.image;
    for (const ModuleImage::Range& range : image.data) {
      std::vector<unsigned char> bytes(range.end - range.begin);
      CopyBytes(bytes.data(), reinterpret_cast<const unsigned char*>(range.begin), bytes.size());
      pristine.emplace_back(range.begin, std::move(bytes));
    }
  }
  void Restore() const {
    for (const auto& [at, bytes] : pristine)
      CopyBytes(reinterpret_cast<unsigned char*>(at), bytes.data(), bytes.size());
  }
};

// The first open sees the data as loaded: every later one puts it back.
const Library& Open(const std::string& path) {
  static std::map<std::string, Library> libraries;
  auto it = libraries.find(path);
  if (it == libraries.end()) return libraries.emplace(path, Library(path)).first->second;
  it->second.Restore();
  return it->second;
}

class LinkedModule : public ModuleUnderTest {
 public:
  LinkedModule(const Library& library, const std::string& art_dir, const std::vector<BitmapRow>& bitmaps)
      : library_(library), bitmaps_(art_dir, bitmaps) {}
  const ModuleImage& Image() const override { return library_.image; }
  gauge::ModuleLinkage* Linkage() const override { return library_.linkage; }
  gauge::ModuleImports* Imports() const override { return library_.imports; }
  BitmapSource& Bitmaps() override { return bitmaps_; }
  void Connect(gauge::PanelServices* services) override { library_.imports->panels.table = services; }

 private:
  const Library& library_;
  ArtFiles bitmaps_;
};

}  // namespace

std::unique_ptr<ModuleUnderTest> OpenModule(const std::string& file, const std::string& art_dir,
                                            const std::vector<BitmapRow>& bitmaps) {
  return std::make_unique<LinkedModule>(Open(file), art_dir, bitmaps);
}

}  // namespace gaugehost
