// Run with the native-first order for oleacc (Windows' order for a DLL that is not a known DLL)
// beside the build's planted oleacc.dll: this program's folder is where a planted DLL would be
// found first.
#include "system_library.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace paxtrim::window {
namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

std::wstring FolderOf(HMODULE module) {
  wchar_t path[MAX_PATH];
  const std::wstring file(path, GetModuleFileNameW(module, path, MAX_PATH));
  return Lower(file.substr(0, file.find_last_of(L'\\')));
}

// This process has not narrowed its DLL search, as the program does first: each way alone must
// keep to the system folder.
TEST(SystemLibrary, EveryLibraryComesFromTheSystemFolderEitherWay) {
  wchar_t system[MAX_PATH];
  const std::wstring systemFolder = Lower(std::wstring(system, GetSystemDirectoryW(system, MAX_PATH)));
  wchar_t program[MAX_PATH];
  const std::wstring self(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  const std::wstring planted = self.substr(0, self.find_last_of(L'\\')) + L"\\oleacc.dll";
  ASSERT_NE(GetFileAttributesW(planted.c_str()), INVALID_FILE_ATTRIBUTES) << "no planted oleacc.dll beside the test";
  for (const auto library : {SystemLibrary::kOle32, SystemLibrary::kOleAcc, SystemLibrary::kOleAut32}) {
    for (const auto load : {LoadSystemLibrary, LoadSystemLibraryByPath}) {
      const HMODULE module = load(library);
      ASSERT_TRUE(module) << static_cast<int>(library);
      EXPECT_EQ(FolderOf(module), systemFolder) << static_cast<int>(library);
      FreeLibrary(module);
    }
  }
}

}  // namespace
}  // namespace paxtrim::window
