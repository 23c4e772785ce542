#include "system_library.h"

#include <string>

namespace paxtrim::window {
namespace {

// Where this call exists, so do LoadLibraryEx's LOAD_LIBRARY_SEARCH_* flags.
BOOL(WINAPI* SetDefaultDllDirectoriesCall())(DWORD) {
  return reinterpret_cast<BOOL(WINAPI*)(DWORD)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
}

const wchar_t* Name(SystemLibrary library) { return kSystemLibraryNames[static_cast<int>(library)]; }

}  // namespace

void KeepDllSearchInSystemFolder() {
  if (const auto setDefault = SetDefaultDllDirectoriesCall()) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(SystemLibrary library) {
  if (!SetDefaultDllDirectoriesCall()) return LoadSystemLibraryByPath(library);
  return LoadLibraryExW(Name(library), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemLibraryByPath(SystemLibrary library) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + Name(library);
  // Its own imports are then looked for in the system folder too.
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace paxtrim::window
