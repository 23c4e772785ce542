// Each answer takes the place of the system's call through the import's address the code calls
// through.
#include "windows7_answers.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <cwchar>

#include "system_call.h"

namespace paxtrim::window::windows7_answers {

bool asWindows7 = false;

namespace {

// The flags of LoadLibraryEx that came with the update.
constexpr DWORD kSearchFlags = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_APPLICATION_DIR |
                               LOAD_LIBRARY_SEARCH_USER_DIRS | LOAD_LIBRARY_SEARCH_SYSTEM32 |
                               LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;

bool workingFolderLeftOut = false;

using ProcCall = FARPROC(WINAPI*)(HMODULE, const char*);
using LoadCall = HMODULE(WINAPI*)(const wchar_t*, HANDLE, DWORD);
using DirectoryCall = BOOL(WINAPI*)(const wchar_t*);

FARPROC WINAPI ProcAddress(HMODULE module, const char* name) {
  static const auto find = SystemCall<ProcCall>(L"kernel32.dll", "GetProcAddress");
  if (asWindows7 && reinterpret_cast<std::uintptr_t>(name) > 0xFFFF) {
    for (const char* added : {"SetDefaultDllDirectories", "AddDllDirectory", "RemoveDllDirectory"}) {
      if (std::strcmp(name, added) == 0) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
      }
    }
  }
  return find(module, name);
}

HMODULE WINAPI Load(const wchar_t* name, HANDLE file, DWORD flags) {
  static const auto load = SystemCall<LoadCall>(L"kernel32.dll", "LoadLibraryExW");
  if (!asWindows7) return load(name, file, flags);
  if (flags & kSearchFlags) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Windows' order for a name alone without the working folder: the program's, then the system's.
  const bool nameAlone = !std::wcschr(name, L'\\') && !std::wcschr(name, L'/');
  if (nameAlone && workingFolderLeftOut) flags |= LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
  return load(name, file, flags);
}

BOOL WINAPI SetDirectory(const wchar_t* folder) {
  static const auto set = SystemCall<DirectoryCall>(L"kernel32.dll", "SetDllDirectoryW");
  const BOOL done = set(folder);
  if (done) workingFolderLeftOut = folder && !*folder;
  return done;
}

}  // namespace
}  // namespace paxtrim::window::windows7_answers

#if defined(__GNUC__)
// An import's address by its linker name; another compiler would take it by its own means.
namespace answers = paxtrim::window::windows7_answers;
extern "C" {
answers::ProcCall procImport __asm__("__imp__GetProcAddress@8") = answers::ProcAddress;
answers::LoadCall loadImport __asm__("__imp__LoadLibraryExW@12") = answers::Load;
answers::DirectoryCall directoryImport __asm__("__imp__SetDllDirectoryW@4") = answers::SetDirectory;
}
#endif
