// Run with the native-first order for the libraries and ucrtbase (Windows' order for a DLL that
// is not a known DLL) beside the build's planted oleacc.dll: this program's folder is where a
// planted DLL would be found first.
#include "system_library.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>
#include <string>

#include "test_folder.h"
#include "windows7_answers.h"

namespace paxtrim::window {
namespace {

namespace fs = std::filesystem;

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

std::wstring FolderOf(HMODULE module) {
  wchar_t path[MAX_PATH];
  const std::wstring file(path, GetModuleFileNameW(module, path, MAX_PATH));
  return Lower(file.substr(0, file.find_last_of(L'\\')));
}

fs::path Self() {
  wchar_t path[MAX_PATH];
  return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
}

void ExpectEveryLibraryFromTheSystemFolderEitherWay() {
  wchar_t system[MAX_PATH];
  const std::wstring systemFolder = Lower(std::wstring(system, GetSystemDirectoryW(system, MAX_PATH)));
  for (const auto library : {SystemLibrary::kOle32, SystemLibrary::kOleAcc, SystemLibrary::kOleAut32}) {
    for (const auto load : {LoadSystemLibrary, LoadSystemLibraryByPath}) {
      const HMODULE module = load(library);
      ASSERT_TRUE(module) << static_cast<int>(library);
      EXPECT_EQ(FolderOf(module), systemFolder) << static_cast<int>(library);
      FreeLibrary(module);
    }
  }
}

// This process has not narrowed its DLL search, as the program does first: each way alone must
// keep to the system folder.
TEST(SystemLibrary, EveryLibraryComesFromTheSystemFolderEitherWay) {
  ASSERT_TRUE(fs::exists(Self().parent_path() / "oleacc.dll")) << "no planted oleacc.dll beside the test";
  ExpectEveryLibraryFromTheSystemFolderEitherWay();
}

constexpr wchar_t kAsWindows7[] = L"PAXTRIM_AS_WINDOWS7";
// A name found in the working folder alone.
constexpr wchar_t kPlantedInWorkingFolder[] = L"paxtrim_planted.dll";
// Under every name a load of these libraries could take from beside the program: theirs, and
// ucrtbase, which Wine's own import.
constexpr const wchar_t* kPlantedBeside[] = {L"ole32.dll", L"oleacc.dll", L"oleaut32.dll", L"ucrtbase.dll"};

// Runs this test again in a process of its own, answered as Windows 7, from a copy of this program
// started in `working`.
DWORD RunAsWindows7(const fs::path& program, const fs::path& working, const fs::path& output) {
  SetEnvironmentVariableW(kAsWindows7, L"1");
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE out =
      CreateFileW(output.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = out;
  std::wstring command = L"\"" + program.wstring() + L"\" --gtest_filter=SystemLibrary.OnWindows7*";
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(program.wstring().c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      working.wstring().c_str(), &startup, &process);
  SetEnvironmentVariableW(kAsWindows7, nullptr);
  CloseHandle(out);
  if (!started) return GetLastError() | 0x80000000u;
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// Windows 7 SP1 without update KB2533623, which has no SetDefaultDllDirectories: the program's
// first step still takes the working folder out of every load by name, and each way of loading a
// library takes it, and what it imports, from the system folder alone. A DLL that writes down
// where it was loaded, planted beside the program and in its working folder, writes nothing.
TEST(SystemLibrary, OnWindows7WithoutTheUpdateEveryLoadKeepsToTheSystemFolder) {
  if (windows7_answers::asWindows7) {
    KeepDllSearchInSystemFolder();
    EXPECT_EQ(LoadLibraryExW(kPlantedInWorkingFolder, nullptr, 0), nullptr);
    ExpectEveryLibraryFromTheSystemFolderEitherWay();
    return;
  }
  // Windows' order (native first) for the names planted, which the run's Wine takes from its start.
  wchar_t overrides[1024] = L"";
  GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 1024);
  ASSERT_NE(std::wstring(overrides).find(L"ole32,oleacc,oleaut32,ucrtbase=n,b"), std::wstring::npos) << overrides;
  TestFolder folder;
  const fs::path planted = Self().parent_path() / "oleacc.dll", working = folder.Path() / "working";
  fs::create_directory(working);
  const fs::path program = folder.Path() / Self().filename();
  fs::copy_file(Self(), program);
  for (const wchar_t* name : kPlantedBeside) fs::copy_file(planted, folder.Path() / name);
  fs::copy_file(planted, working / kPlantedInWorkingFolder);
  const DWORD code = RunAsWindows7(program, working, folder.File("output.txt"));
  EXPECT_EQ(code, 0u) << folder.Read("output.txt");
  EXPECT_FALSE(fs::exists(folder.File("planted_loads.txt"))) << folder.Read("planted_loads.txt");
  EXPECT_FALSE(fs::exists(working / "planted_loads.txt")) << TestFolder::ReadFile(working / "planted_loads.txt");
}

}  // namespace
}  // namespace paxtrim::window

// The copy started above answers as Windows 7 from its start.
namespace {
const bool kStartedAsWindows7 = paxtrim::window::windows7_answers::asWindows7 =
    GetEnvironmentVariableW(paxtrim::window::kAsWindows7, nullptr, 0) != 0;
}  // namespace
