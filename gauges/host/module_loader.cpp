/*
 * Loads a gauge module as a DLL and reads from its headers which addresses are image, code and
 * writable data. Its two exports are then checked against those ranges, so a constructed object
 * has a usable linkage and import table, and a refused module is freed before the error leaves.
 * Connect puts the host's services into the import table, and Load decodes bitmaps straight from
 * the module's resources. The addresses handed out hold only until the destructor frees the
 * library.
 */
#include "module_loader.h"

#include <windows.h>

namespace gaugehost {

namespace {

std::string LastError() {
  char text[256] = "";
  // Fetched first, because FormatMessageA can itself change the last error.
  const DWORD code = GetLastError();
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof text,
                 nullptr);
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == '.')) s.pop_back();
  // Falls back to the bare number when the system has no text for the code.
  return s.empty() ? "error " + std::to_string(code) : s;
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) {
  // Keeps Windows from stopping the program with a message box when a file or a needed DLL is
  // missing.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) throw GaugeError(path + ": no such file");
  // With this flag the search for DLLs the module needs starts in the module's own directory.
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr)
    throw GaugeError(path + " is not a gauge module: it does not load as a DLL (" + LastError() + ")");
  // The destructor does not run when a constructor throws, so each refusal below has to free the
  // library itself.
  handle_ = module;

  const auto base = reinterpret_cast<std::uintptr_t>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  // The loader also maps programs, so a successful load does not yet prove that the file is a DLL.
  if (!(nt->FileHeader.Characteristics & IMAGE_FILE_DLL)) {
    FreeLibrary(module);
    handle_ = nullptr;
    throw GaugeError(path + " is not a gauge module: it is not a DLL");
  }
  image_.begin = base;
  image_.end = base + nt->OptionalHeader.SizeOfImage;
  // The executable sections, for checking routine addresses, and the writable
  // ones, where the records the host writes into must lie.
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  for (unsigned i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    const std::uintptr_t begin = base + section->VirtualAddress;
    const std::uintptr_t end = begin + section->Misc.VirtualSize;
    // Code is kept as one span from the lowest to the highest executable section. Sections at
    // 0x1000 to 0x3000 and 0x8000 to 0x9000 give 0x1000 to 0x9000, with the gap counted as code. A
    // section that is both executable and writable goes here and not into the data ranges.
    if (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) {
      if (image_.code_begin == 0 || begin < image_.code_begin) image_.code_begin = begin;
      if (end > image_.code_end) image_.code_end = end;
    } else if (section->Characteristics & IMAGE_SCN_MEM_WRITE) {
      image_.data.push_back({begin, end});
    }
  }

  auto* linkage = reinterpret_cast<gauge::ModuleLinkage*>(GetProcAddress(module, "Linkage"));
  auto* imports = reinterpret_cast<gauge::ModuleImports*>(GetProcAddress(module, "ImportTable"));
  if (linkage == nullptr || imports == nullptr) {
    FreeLibrary(module);
    handle_ = nullptr;
    throw GaugeError(path + " is not a gauge module: it does not export " + (linkage ? "ImportTable" : "Linkage"));
  }
  try {
    linkage_ = image_.Follow(linkage, "Linkage");
    imports_ = image_.Follow(imports, "ImportTable");
    image_.Routine(reinterpret_cast<const void*>(linkage_->module_init), "module init routine");
    image_.Routine(reinterpret_cast<const void*>(linkage_->module_deinit), "module deinit routine");
  } catch (...) {
    FreeLibrary(module);
    handle_ = nullptr;
    throw;
  }
}

LoadedModule::~LoadedModule() {
  if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
}

// Walks the import entries from the first one to the one with the panel services id. An entry with
// id 0 ends the table.
void LoadedModule::Connect(gauge::PanelServices* services) {
  gauge::ImportEntry* entry = &imports_->panels;
  for (int i = 0;; ++i, ++entry) {
    // A table without an end is given up after 64 entries, even if it is still inside the image.
    if (i == 64) throw GaugeError("ImportTable does not end");
    image_.Follow(entry, "ImportTable entry");
    if (entry->id == 0) throw GaugeError("ImportTable asks for no panel services table (id 15)");
    if (entry->id == gauge::kPanelServicesId) break;
  }
  // The module keeps this pointer, so the services must live as long as its routines may be
  // called.
  entry->table = services;
}

void LoadedModule::CallModuleInit() { linkage_->module_init(); }
void LoadedModule::CallModuleDeinit() { linkage_->module_deinit(); }

std::optional<imaging::IndexedImage> LoadedModule::Load(std::uint32_t id, std::string* error) {
  HMODULE module = static_cast<HMODULE>(handle_);
  // Asks for the US English version of the bitmap, with the number itself as the resource name.
  HRSRC found = FindResourceExA(module, reinterpret_cast<LPCSTR>(RT_BITMAP), MAKEINTRESOURCEA(id),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  if (found == nullptr) {
    *error = "no bitmap resource in language 1033";
    return std::nullopt;
  }
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  // The whole resource must lie inside the image before the decoder is given its size.
  if (data == nullptr || !image_.Contains(data, size)) {
    *error = "bitmap resource cannot be read";
    return std::nullopt;
  }
  return DecodeModuleBitmap(static_cast<const std::uint8_t*>(data), size, error);
}

}  // namespace gaugehost
