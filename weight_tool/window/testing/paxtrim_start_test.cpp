// Which Aircraft.cfg a start of paxtrim.exe takes, and what it says where it finds none or one
// held; one window per file, and no DLL planted beside it or in its working folder loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "form_texts.h"
#include "test_folder.h"
#include "wide_text.h"
#include "system_library.h"
#include "window_driver.h"
#include "window_checks.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Started from a shortcut whose "Start in" is another folder.
TEST(Start, WithoutAFileInTheFolderUsesTheOneBesideTheProgram) {
  const std::string programFolder = FreshFolder("program_folder");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  WriteFile(ConfigIn(programFolder), ToolSection("pweight1=170\r\n"));
  const std::string elsewhere = FreshFolder("started_elsewhere");
  Session session(elsewhere, SW_SHOWNORMAL, program);
  EXPECT_FALSE(session.MessageBox());
  EXPECT_TRUE(session.Checked(0));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(ConfigIn(programFolder)), HasSubstr("pweight13=1"));
  EXPECT_FALSE(FileExists(ConfigIn(elsewhere)));
}

TEST(Start, WithoutAnyFileSaysWhereItLookedAndRefusesTheSave) {
  const std::string folder = FreshFolder("no_aircraft_here");
  Session session(folder);
  const MessageBoxContents missing = DismissMessageBox(session);
  EXPECT_EQ(missing.caption, kTitle);
  EXPECT_EQ(missing.text, "Unable to find " + ConfigIn(folder) + " or " + ConfigIn(FolderOf(ProgramPath())) + ".");
  EXPECT_EQ(missing.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(missing.icon);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
  EXPECT_EQ(session.Focus(), session.Control(Slider(kNose)));

  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  const MessageBoxContents refused = DismissMessageBox(session);
  EXPECT_EQ(refused.text, "Unable to find " + ConfigIn(folder) + ".");
  EXPECT_TRUE(refused.icon);
  EXPECT_TRUE(session.Running());
  EXPECT_FALSE(FileExists(ConfigIn(folder)));
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  1 lbs = 0 kg");
}

// Another program holds the file open without sharing it: for a moment, as a save does, or for good.
TEST(Start, WaitsOutAFileHeldForAMomentAndNamesOneHeldForGood) {
  const struct {
    const char* name;
    bool byteLock;  // else open and shared with no one
    bool released;
  } cases[] = {{"held_a_moment", false, true}, {"locked_a_moment", true, true}, {"held_for_good", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = FreshFolder(c.name);
    WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
    HANDLE held = CreateFileW(WideFromUtf8(ConfigIn(folder)).c_str(), GENERIC_READ | GENERIC_WRITE,
                              c.byteLock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OVERLAPPED at = {};
    if (c.byteLock) {
      ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1 << 20, 0, &at));
    }
    std::optional<Session> session;
    if (c.released) {
      // Released while the program waits for it.
      std::thread release([held] {
        Sleep(500);
        CloseHandle(held);
      });
      session.emplace(folder);
      release.join();
      EXPECT_FALSE(session->MessageBox());
      EXPECT_TRUE(session->Checked(0));
      EXPECT_EQ(session->Text(IDC_ANZPGES), "170 lbs = 77 kg");
    } else {
      session.emplace(folder);
      const MessageBoxContents unreadable = DismissMessageBox(*session);
      EXPECT_EQ(unreadable.text, "Unable to read " + ConfigIn(folder) + ".");
      EXPECT_TRUE(unreadable.icon);
      EXPECT_FALSE(session->Checked(0));
      CloseHandle(held);
    }
  }
}

// A whole save file left where the working folder's Aircraft.cfg is missing marks that folder as
// the aircraft's: it takes the file's place, and the file beside the program is not touched.
TEST(Start, AWholeSaveFileInTheWorkingFolderWinsOverTheFileBesideTheProgram) {
  const std::string programFolder = FreshFolder("beside_program_with_file");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  const std::string beside = ToolSection("pweight2=180\r\n");
  WriteFile(ConfigIn(programFolder), beside);
  const std::string working = FreshFolder("working_with_save_file");
  std::string whole = "[weight_and_balance]\r\n";
  for (int i = 0; i < 16; ++i) whole += "station_load." + std::to_string(i) + "=\"0, 0, 0, 0, S\"\r\n";
  std::string keys;
  for (int n = 1; n <= 16; ++n) keys += "pweight" + std::to_string(n) + "=" + (n == 1 ? "170" : "0") + "\r\n";
  whole += ToolSection(keys);
  WriteFile(ConfigIn(working) + ".paxtrim-save", whole);
  Session session(working, SW_SHOWNORMAL, program);
  EXPECT_FALSE(session.MessageBox());
  EXPECT_TRUE(session.Checked(0));
  EXPECT_FALSE(session.Checked(1));
  MoveNoseAndSave(session);
  EXPECT_THAT(ReadFile(ConfigIn(working)), HasSubstr("pweight13=1"));
  EXPECT_EQ(ReadFile(ConfigIn(programFolder)), beside);
}

// The program kept in the aircraft's folder and started there by another spelling of it: the
// user hears of the one place it looked in, once.
TEST(Start, AProgramInItsWorkingFolderNamesThatFolderOnce) {
  const std::string folder = FreshFolder("program_and_nothing_else");
  const std::string program = folder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  std::string shouted = folder;
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) { return std::toupper(c); });
  Session session(shouted, SW_SHOWNORMAL, program);
  const std::string text = DismissMessageBox(session).text;
  EXPECT_EQ(text.rfind("Unable to find ", 0), 0u) << text;
  EXPECT_THAT(text, Not(HasSubstr(" or ")));
}

// Two windows on one file: the older one's later save would revert the newer one's.
TEST(Start, ASecondStartOnTheSameFileBringsTheFirstWindowForward) {
  const std::string folder = FreshFolder("started_twice");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session first(folder);
  HWND other = OtherWindow();
  PumpMessages();
  ASSERT_TRUE(ClickUntil(other, 100, 75, [&] { return GetForegroundWindow() == other; }));

  // Other spellings of the same folder, and another way to the same file: each second start
  // brings the first window forward and opens none of its own.
  std::string shouted = folder;
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) { return std::toupper(c); });
  wchar_t shortName[MAX_PATH] = L"";
  ASSERT_NE(GetShortPathNameW(WideFromUtf8(folder).c_str(), shortName, MAX_PATH), 0u);
  ASSERT_NE(Utf8FromWide(shortName), folder);
  const std::string linked = folder + "_link";
  ASSERT_TRUE(HostShell("ln -sfn '" + Host(folder) + "' '" + Host(linked) + "'"));
  // A copy of the program in the aircraft's folder, started from a folder without an Aircraft.cfg.
  const std::string copy = folder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(copy).c_str(), FALSE));
  const std::string elsewhere = FreshFolder("started_twice_elsewhere");
  // clang-format off
  const struct {
    const char* how;
    std::string program, directory;
  } routes[] = {
      {"in capitals", ProgramPath(), shouted},
      {"by its short name", ProgramPath(), Utf8FromWide(shortName)},
      {"through \"..\"", ProgramPath(), folder + "\\..\\" + folder.substr(folder.find_last_of('\\') + 1)},
      {"through a link to the folder", ProgramPath(), linked},
      {"beside the program", copy, elsewhere},
  };
  // clang-format on
  for (const auto& route : routes) {
    SCOPED_TRACE(route.how);
    ASSERT_TRUE(ClickUntil(other, 100, 75, [&] { return GetForegroundWindow() == other; }));
    EXPECT_EQ(RunToEnd(route.program, route.directory, 10000), 0);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == first.Window(); }));
    EXPECT_EQ(TopLevelWindows("TMainForm"), std::vector<HWND>{first.Window()});
  }
  DeleteFileW(WideFromUtf8(copy).c_str());

  // Another aircraft's file opens a window of its own.
  Session second(AircraftFolder("started_beside"));
  EXPECT_NE(second.Window(), first.Window());
  EXPECT_EQ(TopLevelWindows("TMainForm").size(), 2u);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Windows' known DLLs, which Windows maps from its own folder whatever folder holds the program.
std::vector<std::string> KnownDlls() {
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(PAXTRIM_KNOWN_DLLS_FILE));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') names.push_back(Lower(line));
  }
  return names;
}

// Every name of a DLL that the program loads and that is not a known DLL: those it imports, those
// it loads by name, the one the C run-time's start-up asks for, and those the system loads for its
// window (the visual style; Common Controls 6, which the manifest names). A known DLL is never
// taken from the program's folder, and under Wine a planted one would be.
std::vector<std::string> PlantableDlls(const std::string& program) {
  std::vector<std::string> names = ImportedDlls(program);
  for (const wchar_t* name : window::kSystemLibraryNames) names.push_back(Utf8FromWide(name));
  names.insert(names.end(), {"libgcc_s_dw2-1.dll", "uxtheme.dll", "comctl32.dll"});
  const std::vector<std::string> known = KnownDlls();
  std::vector<std::string> plantable;
  for (const std::string& name : names) {
    const std::string lower = Lower(name);
    if (std::find(known.begin(), known.end(), lower) == known.end() &&
        std::find(plantable.begin(), plantable.end(), lower) == plantable.end())
      plantable.push_back(lower);
  }
  return plantable;
}

// Under Wine, the order Windows gives these names (a DLL in the program's folder before the
// system's own) for paxtrim.exe while it lives: Wine reads it from the registry at every start.
class NativeFirst {
 public:
  explicit NativeFirst(const std::vector<std::string>& dlls) {
    set_ = RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key_, nullptr) ==
           ERROR_SUCCESS;
    for (const std::string& dll : dlls) {
      const char order[] = "native,builtin";
      set_ = set_ && RegSetValueExA(key_, dll.substr(0, dll.rfind(".dll")).c_str(), 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(order), sizeof order) == ERROR_SUCCESS;
    }
  }
  ~NativeFirst() {
    RegCloseKey(key_);
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kProgramKey);
  }
  NativeFirst(const NativeFirst&) = delete;
  NativeFirst& operator=(const NativeFirst&) = delete;
  bool Set() const { return set_; }

 private:
  static constexpr char kProgramKey[] = "Software\\Wine\\AppDefaults\\paxtrim.exe";
  static constexpr char kKey[] = "Software\\Wine\\AppDefaults\\paxtrim.exe\\DllOverrides";
  HKEY key_ = nullptr;
  bool set_ = false;
};

// Many simulator installs live in folders every user and add-on installer can write: a DLL dropped
// beside the program, or in the folder it starts in, under a name it loads, must never run in it.
// Each planted copy writes down where it was loaded, in planted_loads.txt beside itself.
TEST(Start, RunsNoDllPlantedBesideItOrInTheFolderItStartsIn) {
  const std::string programFolder = FreshFolder("planted_beside_program");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  const std::string folder = AircraftFolder("planted_in_start_folder");
  const std::vector<std::string> dlls = PlantableDlls(program);
  ASSERT_THAT(dlls, ::testing::Contains("oleacc.dll"));
  for (const std::string& into : {programFolder, folder}) {
    for (const std::string& dll : dlls) {
      ASSERT_TRUE(CopyFileW(WideFromUtf8(FolderOf(ProgramPath()) + "\\planted.dll").c_str(),
                            WideFromUtf8(into + "\\" + dll).c_str(), FALSE))
          << dll;
    }
  }
  {
    const NativeFirst nativeFirst(dlls);
    ASSERT_TRUE(nativeFirst.Set());
    Session session(folder, SW_SHOWNORMAL, program);
    // A screen reader's first question, which loads the accessibility libraries.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    const Described pilot = Describe(session.Control(Seat(0)));
    CoUninitialize();
    EXPECT_EQ(pilot.name, "Pilot");
    EXPECT_EQ(pilot.role, ROLE_SYSTEM_CHECKBUTTON);
    char windows[MAX_PATH];
    const std::string system = Lower(std::string(windows, GetWindowsDirectoryA(windows, MAX_PATH))) + "\\";
    for (const std::string& module : session.Modules()) {
      EXPECT_TRUE(Lower(module) == Lower(program) || Lower(module).rfind(system, 0) == 0) << module;
    }
    PressKey(VK_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
    PressKey(VK_RETURN);
    ConfirmFinish(session);
  }
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
  for (const std::string& from : {programFolder, folder}) {
    EXPECT_EQ(ReadFile(from + "\\planted_loads.txt"), "") << "planted in " << from;
  }
}

}  // namespace
}  // namespace paxtrim::window_test
