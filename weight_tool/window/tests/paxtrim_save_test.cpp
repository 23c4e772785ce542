// What a save of paxtrim.exe does to Aircraft.cfg and to what stands beside it, the program
// driven as a user drives it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aircraft_file.h"
#include "call_stop.h"
#include "station_table.h"
#include "form_texts.h"
#include "test_folder.h"
#include "wide_text.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// The sample's figures and every seat and area full: 6,340 + 3,988 lb against 9,850 lb.
TEST(Save, AnOverweightLoadIsAskedAboutAndNoSavesNothing) {
  const std::string folder = FreshFolder("overweight");
  std::string stored = "[weight_and_balance]\r\nmax_gross_weight = 9850\r\nempty_weight = 6340\r\n";
  std::string keys;
  for (int n = 1; n <= 16; ++n) keys += "pweight" + std::to_string(n) + "=" + (n <= 12 ? "199" : "400") + "\r\n";
  stored += ToolSection(keys);
  WriteFile(ConfigIn(folder), stored);
  Session session(folder);
  ASSERT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  3988 LBS = 1808 KG");

  PressKey(VK_RETURN);
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  const MessageBoxContents question = ReadMessageBox(box);
  EXPECT_EQ(question.caption, kTitle);
  EXPECT_EQ(question.text,
            "The payload brings the aircraft to 10,328 lbs (4,683 kg) before fuel, above its maximum gross weight of "
            "9,850 lbs (4,467 kg). Save anyway?");
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_TRUE(question.icon);
  // Enter answers No: the window stays as it was and the file too.
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !session.MessageBox(); }));
  session.Settle();
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(ReadFile(ConfigIn(folder)), stored);
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  3988 LBS = 1808 KG");

  ClickCentre(session.Control(IDC_BUTTON2));
  box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  ClickCentre(FindWindowExA(box, nullptr, "Button", "&Yes"));
  ASSERT_TRUE(WaitFor([&] { return session.MessageBox() && session.MessageBox() != box; }));
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(ConfigIn(folder)),
              HasSubstr("station_load.15=\"400,  -2.37,  4.26, -1.47, Baggage area r wing\""));
}

// A save file as a save of the tool writes it: every station and every weight. The pilot at 170
// lb and 20 lb in the nose.
std::string WholeSaveFile() {
  std::string text = "[fltsim.0]\r\ntitle=Halvard H-4\r\n\r\n[weight_and_balance]\r\n";
  for (int i = 0; i < 16; ++i)
    text += "station_load." + std::to_string(i) + "=\"" +
            (i == 0    ? "170"
             : i == 12 ? "20"
                       : "0") +
            ", 0, 0, 0, S\"\r\n";
  std::string keys;
  for (int n = 1; n <= 16; ++n)
    keys += "pweight" + std::to_string(n) + "=" + (n == 1 ? "170" : n == 13 ? "20" : "0") + "\r\n";
  return text + "\r\n" + ToolSection(keys);
}

// A folder made anew on the host, which links in it cannot lead astray.
// The folder, made anew and empty by the host.
std::string Emptied(const std::string& folder) {
  EXPECT_TRUE(HostShell("rm -rf '" + Host(folder) + "' && mkdir -p '" + Host(folder) + "'"));
  return folder;
}

std::string EmptyHostFolder(const std::string& name) { return Emptied(FreshFolder(name)); }

// An empty folder on `disk`, or among the others where there is none.
std::string EmptyFolderOn(const std::string& disk, const std::string& name) {
  return disk.empty() ? EmptyHostFolder(name) : Emptied(disk + "\\" + name);
}

TEST(Save, AtStartAWholeSaveFileWhoseFileIsMissingTakesItsPlace) {
  const std::string folder = FreshFolder("save_file_only");
  const std::string complete = WholeSaveFile();
  WriteFile(ConfigIn(folder) + ".paxtrim-save", complete);
  Session session(folder);
  EXPECT_FALSE(session.MessageBox());
  EXPECT_TRUE(session.Checked(0));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  20 lbs = 9 kg");
  EXPECT_EQ(ReadFile(ConfigIn(folder)), complete);
  EXPECT_EQ(Entries(folder), kJustTheFile);
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_EQ(saved.rfind("[fltsim.0]\r\ntitle=Halvard H-4\r\n\r\n[weight_and_balance]\r\n", 0), 0u);
  EXPECT_THAT(saved, HasSubstr("station_load.12=\"20,  11.09,   0.0, -0.82, Baggage area nose\""));
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

// The save file is the only copy of the last save: while another program holds it, the start and
// a refused save say where it is; let go, the next save takes it and saves.
TEST(Save, AHeldSaveFileIsNamedAndTakenOnceLetGo) {
  const std::string folder = FreshFolder("save_file_held");
  const std::string path = ConfigIn(folder);
  const std::string complete = WholeSaveFile();
  WriteFile(path + ".paxtrim-save", complete);
  HANDLE reader =
      CreateFileA((path + ".paxtrim-save").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  Session session(folder);
  const std::string named = "Unable to move " + path + ".paxtrim-save to " + path + ".";
  EXPECT_EQ(DismissMessageBox(session).text, named);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
  PressKey(VK_RETURN);
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  const MessageBoxContents error = ReadMessageBox(box);
  EXPECT_EQ(error.text, named);
  EXPECT_TRUE(error.icon);
  session.Screenshot("save_file_held_error");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !session.MessageBox(); }));
  CloseHandle(reader);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"Aircraft.cfg.paxtrim-save"});
  EXPECT_EQ(ReadFile(path + ".paxtrim-save"), complete);
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_EQ(ReadFile(path).rfind("[fltsim.0]\r\ntitle=Halvard H-4\r\n", 0), 0u);
  EXPECT_THAT(ReadFile(path), HasSubstr("pweight1=0\r\n"));
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

// Left where Aircraft.cfg is missing, a save file that is no whole save is no aircraft's file: it
// stays as it is, the start names it, and no save makes a file of it.
TEST(Save, ASaveFileThatIsNoWholeSaveIsNamedAndNeverTaken) {
  const std::string whole = WholeSaveFile();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"cut_short", whole.substr(0, whole.size() / 2)}, {"noise", std::string(3000, '\xb7')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = FreshFolder(std::string("partial_save_") + c.name);
    const std::string path = ConfigIn(folder);
    WriteFile(path + ".paxtrim-save", c.bytes);
    Session session(folder);
    const std::string named = "Unable to move " + path + ".paxtrim-save to " + path + ".";
    EXPECT_EQ(DismissMessageBox(session).text, named);
    EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
    PressKey(VK_RETURN);
    EXPECT_EQ(DismissMessageBox(session).text, named);
    EXPECT_TRUE(session.Running());
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Aircraft.cfg.paxtrim-save"});
    EXPECT_EQ(ReadFile(path + ".paxtrim-save"), c.bytes);
  }
}

// Links and second names at the tool's own names, planted before the save: whatever they lead to
// keeps its bytes and its mode, and the links stay as they are.
TEST(Save, FollowsNoLinkAtItsOwnNames) {
  // clang-format off
  const struct {
    const char* name;
    const char* at;    // the tool's name beside Aircraft.cfg
    bool symbolic;     // else a second name
    bool fileThere;    // Aircraft.cfg is there
    const char* mode;  // of the file the link leads to
  } cases[] = {
      {"save_link", ".paxtrim-save", true, true, "444"},
      {"save_link_writable", ".paxtrim-save", true, true, "644"},
      {"keep_link", ".paxtrim-keep", true, true, "644"},
      {"save_hard_link", ".paxtrim-save", false, true, "644"},
      {"keep_hard_link", ".paxtrim-keep", false, true, "644"},
      {"save_link_no_file", ".paxtrim-save", true, false, "444"},
      {"save_link_no_file_writable", ".paxtrim-save", true, false, "644"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = EmptyHostFolder(std::string("planted_") + c.name);
    const std::string elsewhere = EmptyHostFolder(std::string("planted_") + c.name + "_elsewhere");
    const std::string victim = elsewhere + "\\victim.cfg";
    // Someone else's file; a whole save, so that nothing would refuse it for its bytes.
    WriteFile(victim, WholeSaveFile());
    ASSERT_TRUE(HostShell("chmod " + std::string(c.mode) + " '" + Host(victim) + "'; ln " + (c.symbolic ? "-s " : "") +
                          "'" + Host(victim) + "' '" + Host(ConfigIn(folder)) + c.at + "'"));
    if (c.fileThere) WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
    const std::string before = HostStat(victim);
    {
      Session session(folder);
      if (c.fileThere) {
        EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
        MoveNoseAndSave(session);
        EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
      } else {
        EXPECT_EQ(DismissMessageBox(session).text.rfind("Unable to move ", 0), 0u);
        EXPECT_FALSE(FileExists(ConfigIn(folder)));
      }
    }
    EXPECT_EQ(ReadFile(victim), WholeSaveFile());
    EXPECT_EQ(HostStat(victim), before);
    EXPECT_TRUE(HostShell(std::string("test ") + (c.symbolic ? "-L" : "-f") + " '" + Host(ConfigIn(folder)) + c.at +
                          "' || exit 1"));
    EXPECT_EQ(ReadFile(ConfigIn(folder) + c.at), WholeSaveFile());
  }
}

// A second name of Aircraft.cfg in another folder, as a mod manager's staging folder holds it:
// it keeps the old bytes, whole, and Aircraft.cfg has the new ones.
TEST(Save, ASecondNameOfTheFileElsewhereKeepsTheOldBytesWhole) {
  const std::string folder = EmptyHostFolder("second_name");
  const std::string staging = EmptyHostFolder("second_name_staging");
  const std::string original = ToolSection("pweight1=170\r\n");
  WriteFile(ConfigIn(folder), original);
  ASSERT_TRUE(HostShell("ln '" + Host(ConfigIn(folder)) + "' '" + Host(ConfigIn(staging)) + "'"));
  const std::string mode = HostStat(ConfigIn(folder));
  Session session(folder);
  MoveNoseAndSave(session);
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
  EXPECT_EQ(ReadFile(ConfigIn(staging)), original);
  EXPECT_EQ(HostStat(ConfigIn(folder)), mode);
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

// Under Wine the host's file system tells the two names apart; the loaded one is saved.
TEST(Save, ReplacesTheLoadedFileByItsExactNameBesideOneOfAnotherCase) {
  const std::string folder = FreshFolder("two_cases");
  const std::string other = ToolSection("pweight1=99\r\n");
  // In this order: Wine opens an existing name of any case.
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  WriteFile(folder + "\\other", other);
  ASSERT_TRUE(HostShell("mv '" + Host(folder + "\\other") + "' '" + Host(folder) + "/aircraft.cfg'"));
  ASSERT_EQ(Entries(folder), (std::vector<std::string>{"Aircraft.cfg", "aircraft.cfg"}));
  Session session(folder);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  MoveNoseAndSave(session);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"Aircraft.cfg", "aircraft.cfg"}));
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
  ASSERT_TRUE(HostShell("cp '" + Host(folder) + "/aircraft.cfg' '" + Host(folder + "\\copy") + "'"));
  EXPECT_EQ(ReadFile(folder + "\\copy"), other);
}

TEST(Save, WorksInAFolderWhosePathPassesMaxPath) {
  std::string folder = FreshFolder("long_path");
  while (folder.size() < 250) {
    folder += "\\" + std::string(std::min<std::size_t>(40, 250 - folder.size()), 'p');
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  ASSERT_GT(ConfigIn(folder).size(), static_cast<std::size_t>(MAX_PATH));
  FreshFolder(folder.substr(folder.find("long_path")));
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  MoveNoseAndSave(session);
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

TEST(Save, KeepsTheHostModeAndOwnerOfTheFile) {
  for (const char* mode : {"600", "640", "644"}) {
    SCOPED_TRACE(mode);
    const std::string folder = FreshFolder(std::string("mode_") + mode);
    WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
    // Another owner where the tests may give one (as root).
    ASSERT_TRUE(HostShell("chmod " + std::string(mode) + " '" + Host(ConfigIn(folder)) + "'; chown 65534:65534 '" +
                          Host(ConfigIn(folder)) + "' 2>/dev/null"));
    const std::string before = HostStat(ConfigIn(folder));
    ASSERT_EQ(before.rfind(std::string(mode) + " ", 0), 0u) << before;
    Session session(folder);
    MoveNoseAndSave(session);
    EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
    EXPECT_EQ(HostStat(ConfigIn(folder)), before);
    EXPECT_EQ(Entries(folder), kJustTheFile);
  }
}

TEST(Save, RefusedWhileAnotherProgramReadsTheFileLeavingNothingBeside) {
  const std::string folder = FreshFolder("held_open");
  const std::string path = ConfigIn(folder);
  const std::string original = ToolSection("pweight1=170\r\n");
  WriteFile(path, original);
  HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  Session session(folder);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  PressKey(VK_RETURN);
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(ReadMessageBox(box).text, "Unable to write to " + path + ".");
  EXPECT_EQ(Entries(folder), kJustTheFile);
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !session.MessageBox(); }));
  CloseHandle(reader);
  EXPECT_EQ(ReadFile(path), original);
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(path), HasSubstr("station_load.0=\"170,   6.15, -1.14, -0.16, Pilot\""));
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

// Under a Japanese locale (code page 932) a header's comment whose last character ends in the byte
// of "]" leaves the header the first [weight_and_balance] for the platform: the stations go into it,
// no second one is added, and its figures are those the overweight question names: 8,850.4 lb
// empty and 1,000 lb of payload against 9,850 lb.
TEST(Japanese, SavesIntoTheSectionThePlatformReadsAndAsksWithFiguresThatAgree) {
  ASSERT_EQ(GetACP(), 932u);
  const std::string folder = FreshFolder("japanese");
  // "; 燃料の残余" (what fuel is left) in Shift-JIS: its last byte is 0x5D.
  const std::string header = "[weight_and_balance] ;\x94\x52\x97\xBF\x82\xCC\x8E\x63\x97\x5D\r\n";
  const std::string before =
      "[fltsim.0]\r\ntitle=Halvard H-4\r\n\r\n" + header + "max_gross_weight = 9850\r\nempty_weight = 8850.4\r\n";
  const std::string stored = before + "station_load.0=\"0" + kStationTails[0] + "\r\n\r\n" +
                             ToolSection("pweight1=170\r\npweight2=180\r\npweight13=400\r\npweight14=250\r\n");
  const std::string path = ConfigIn(folder);
  WriteFile(path, stored);
  Session session(folder);
  ASSERT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  1000 LBS = 453 KG");

  ClickCentre(session.Control(IDC_BUTTON2));
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(
      ReadMessageBox(box).text,
      "The payload brings the aircraft to 9,850.4 lbs (4,467.3 kg) before fuel, above its maximum gross weight of "
      "9,850.0 lbs (4,467.1 kg). Save anyway?");
  ClickCentre(GetDlgItem(box, IDYES));
  ASSERT_TRUE(WaitFor([&] { return session.MessageBox() && session.MessageBox() != box; }));
  HWND finish = session.MessageBox();
  EXPECT_EQ(ReadMessageBox(finish).text, texts::kFinishMessage);
  ClickCentre(GetDlgItem(finish, IDOK));
  ASSERT_TRUE(session.WaitForExit());

  const std::string saved = ReadFile(path);
  EXPECT_EQ(saved.compare(0, before.size(), before), 0) << saved;
  char value[256];
  const StationWeights weights = {170, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 250, 0, 0};
  for (int i = 0; i < kStationCount; ++i) {
    const std::string key = "station_load." + std::to_string(i);
    const std::string tail = kStationTails[i];
    GetPrivateProfileStringA("weight_and_balance", key.c_str(), "", value, sizeof value, path.c_str());
    EXPECT_EQ(value, std::to_string(weights[i]) + tail.substr(0, tail.size() - 1)) << key;
  }
  char names[1024];
  const DWORD size = GetPrivateProfileSectionNamesA(names, sizeof names, path.c_str());
  const std::string sections[] = {"fltsim.0", "weight_and_balance", "ORVEX Weight Tool"};
  std::string expected;
  for (const std::string& section : sections) expected += section + '\0';
  EXPECT_EQ(std::string(names, size), expected);
}

// The window's save and another program's save of the same file at the same moment, over and
// over: each time the file is one whole save, and a save that says it finished is the one in the
// file. The other program saves with the tool's own code, nose at 2 lb where the window has 1.
TEST(Saves, TwoAtOnceLeaveOneWholeSaveAndOnlyItSaysFinished) {
  std::string big;
  while (big.size() < (4u << 20)) big += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\nsim = Halvard_H4\r\n\r\n";
  const std::string original = big + ToolSection("pweight1=170\r\n");
  StationTails tails;
  InitStationTable(tails);
  StationWeights others{};
  others[0] = 170;
  others[12] = 2;
  // Each save made alone.
  std::string alone[2];
  {
    const std::string folder = FreshFolder("alone_0");
    WriteFile(ConfigIn(folder), original);
    Session session(folder);
    MoveNoseAndSave(session);
    alone[0] = ReadFile(ConfigIn(folder));
    const std::string other = FreshFolder("alone_1");
    WriteFile(ConfigIn(other), original);
    ASSERT_EQ(AircraftFile(ConfigIn(other)).Save(others, tails), AircraftFile::Status::kDone);
    alone[1] = ReadFile(ConfigIn(other));
  }
  ASSERT_NE(alone[0], alone[1]);

  int contested = 0;
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    const std::string folder = FreshFolder("two_at_once");
    WriteFile(ConfigIn(folder), original);
    Session window(folder);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return window.SliderPosition(kNose) == 1; }));

    const WPARAM click = MAKEWPARAM(IDC_BUTTON2, BN_CLICKED);
    PostMessageA(window.Window(), WM_COMMAND, click, reinterpret_cast<LPARAM>(window.Control(IDC_BUTTON2)));
    Sleep(static_cast<DWORD>(trial % 8));  // the other up to a few milliseconds later
    const AircraftFile::Status other = AircraftFile(ConfigIn(folder)).Save(others, tails);
    bool finished[2] = {false, other == AircraftFile::Status::kDone};
    if (!finished[1]) {
      EXPECT_EQ(other, AircraftFile::Status::kRefused);
    }
    ASSERT_TRUE(WaitFor([&] { return window.MessageBox(); }, 20000));
    const std::string text = ReadMessageBox(window.MessageBox()).text;
    finished[0] = text == texts::kFinishMessage;
    if (!finished[0]) {
      EXPECT_EQ(text, "Unable to write to " + ConfigIn(folder) + ".");
    }
    const std::string saved = ReadFile(ConfigIn(folder));
    const bool isWindows = saved == alone[0], isOthers = saved == alone[1];
    EXPECT_TRUE(isWindows || isOthers) << "the file is no one save: " << saved.size() << " bytes";
    EXPECT_TRUE(finished[0] || finished[1]);
    if (finished[0] != finished[1]) {
      ++contested;
      EXPECT_EQ(isWindows, finished[0]);
      EXPECT_EQ(isOthers, finished[1]);
    }
    EXPECT_EQ(Entries(folder), kJustTheFile);
  }
  std::printf("%d of 30 trials had one save refused for the other\n", contested);
}

// A file of root's that the user may not write, in a folder the user may: the save is refused and
// changes nothing, although the folder would allow the file to be replaced.
TEST(ReadOnly, AFileTheUserMayNotWriteIsNeverReplaced) {
  const char* protectedFile = std::getenv("PAXTRIM_PROTECTED_FILE");  // set where the tests run as root
  if (!protectedFile || !*protectedFile) GTEST_SKIP() << "no file of another owner to try";
  std::string path = std::string("Z:") + protectedFile;
  std::replace(path.begin(), path.end(), '/', '\\');
  const std::string folder = FolderOf(path);
  const std::string original = ReadFile(path);
  const std::string before = HostStat(path);
  ASSERT_EQ(before, "644 0 0");
  Session session(folder);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  EXPECT_EQ(DismissMessageBox(session).text, "Unable to write to " + path + ".");
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(HostStat(path), before);
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

// A save of 29 MB, the pilot at 170 lb and the nose slider moved one step. The tool's section
// comes first, so that the new bytes differ from the old from their start.
std::string BigAircraft() {
  std::string text = ToolSection("pweight1=170\r\n");
  while (text.size() < (29u << 20)) text += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\nsim = Halvard_H4\r\n\r\n";
  return text;
}

void MoveNose(const Session& session) {
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
}

void PressSave(const Session& session) {
  const WPARAM click = MAKEWPARAM(IDC_BUTTON2, BN_CLICKED);
  PostMessageA(session.Window(), WM_COMMAND, click, reinterpret_cast<LPARAM>(session.Control(IDC_BUTTON2)));
}

void StartSave(const Session& session) {
  MoveNose(session);
  PressSave(session);
}

// Where a kill trial stops a save, each reached through the system calls the save makes, and
// what the files show of it once the program is gone.
enum class SavePhase {
  kBeforeTheSaveFile,        // its save file about to be made
  kWhileItIsWritten,         // part of the new bytes in the save file
  kAtTheSecondName,          // the old file under a second name too, the save file whole, to be renamed
  kAtTheRename,              // where the old file keeps no second name: the save file whole, to be renamed
  kDuringTheRewriteUnderIt,  // the new file in place, the old one under its second name part rewritten
  kAtTheRenameBack,          // the old file under its second name holding the new bytes, to be renamed back
};

const char* PhaseName(SavePhase phase) {
  switch (phase) {
    case SavePhase::kBeforeTheSaveFile:
      return "before the save file";
    case SavePhase::kWhileItIsWritten:
      return "while the save file is written";
    case SavePhase::kAtTheSecondName:
      return "at the second name";
    case SavePhase::kAtTheRename:
      return "at the rename";
    case SavePhase::kDuringTheRewriteUnderIt:
      return "during the rewrite under the second name";
    case SavePhase::kAtTheRenameBack:
      return "at the rename back";
  }
  return "?";
}

bool MakesTheSaveFile(const EnteredCall& call) {
  const std::string name = call.WideText(0);
  const std::string suffix = ".paxtrim-save";
  return call.Argument(4) == CREATE_NEW && name.size() > suffix.size() &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool Renames(const EnteredCall& call) { return call.Argument(1) == FileRenameInfo; }
bool AnyCall(const EnteredCall&) { return true; }

// The third write of a file of the tool's section and then one run of 29 MB falls inside the
// run: the section went first, then the first part of the run.
constexpr int kWriteInsideTheRun = 3;

bool RunToPhase(CallStop& stop, SavePhase phase) {
  switch (phase) {
    case SavePhase::kBeforeTheSaveFile:
      return stop.RunTo("CreateFileW", 1, MakesTheSaveFile);
    case SavePhase::kWhileItIsWritten:
      return stop.RunTo("CreateFileW", 1, MakesTheSaveFile) && stop.RunTo("WriteFile", kWriteInsideTheRun, AnyCall);
    case SavePhase::kAtTheSecondName:
    case SavePhase::kAtTheRename:
      return stop.RunTo("SetFileInformationByHandle", 1, Renames);
    case SavePhase::kDuringTheRewriteUnderIt:
      return stop.RunTo("SetFileInformationByHandle", 1, Renames) &&
             stop.RunTo("WriteFile", kWriteInsideTheRun, AnyCall);
    case SavePhase::kAtTheRenameBack:
      return stop.RunTo("SetFileInformationByHandle", 2, Renames);
  }
  return false;
}

// Empty where the files show the phase; else what they show instead.
std::string MissedPhase(SavePhase phase, const std::string& path, const std::string& original,
                        const std::string& saved) {
  const std::string file = ReadFile(path);
  const std::string saveName = path + ".paxtrim-save", keepName = path + ".paxtrim-keep";
  const bool saving = FileExists(saveName), keeping = FileExists(keepName);
  const std::string save = saving ? ReadFile(saveName) : "", keep = keeping ? ReadFile(keepName) : "";
  const bool old = file == original, fresh = file == saved;
  const bool partSaved = !save.empty() && save.size() < saved.size() && saved.compare(0, save.size(), save) == 0;
  bool reached = false;
  switch (phase) {
    case SavePhase::kBeforeTheSaveFile:
      reached = old && !saving && !keeping;
      break;
    case SavePhase::kWhileItIsWritten:
      reached = old && partSaved && !keeping;
      break;
    case SavePhase::kAtTheSecondName:
      reached = old && save == saved && keep == original;
      break;
    case SavePhase::kAtTheRename:
      reached = old && save == saved && !keeping;
      break;
    case SavePhase::kDuringTheRewriteUnderIt:
      reached = fresh && !saving && keeping && keep != original && keep != saved;
      break;
    case SavePhase::kAtTheRenameBack:
      reached = fresh && !saving && keep == saved;
      break;
  }
  if (reached) return {};
  auto bytes = [&](bool there, const std::string& bytes) {
    return !there              ? std::string("none")
           : bytes == original ? std::string("the old bytes")
           : bytes == saved    ? std::string("the new bytes")
                               : std::to_string(bytes.size()) + " other bytes";
  };
  return "Aircraft.cfg holds " + bytes(true, file) + ", its save file " + bytes(saving, save) + ", its second name " +
         bytes(keeping, keep);
}

// The program killed in each phase of its save, with the file alone and with a second name of it
// in another folder: Aircraft.cfg and the second name each hold the old bytes or the new, whole;
// after the next start the file has the mode and owner it had, where it had no other name. Each
// trial stops the save at the phase it names, or fails saying what it found instead. On `disk`
// where one is named.
void KillAcrossTheSave(bool secondName, const std::vector<SavePhase>& phases, const std::string& disk = std::string()) {
  const std::string original = BigAircraft();
  const std::string variant = (secondName ? "_second_name" : "_alone") + std::to_string(static_cast<int>(phases[0]));
  const std::string solo = EmptyFolderOn(disk, "kill_solo" + variant);
  WriteFile(ConfigIn(solo), original);
  DWORD took = 0;
  {
    Session session(solo);
    const DWORD start = GetTickCount();
    StartSave(session);
    ASSERT_TRUE(session.WaitForMessageBox());
    took = GetTickCount() - start;
    PressKey(VK_RETURN);
    ASSERT_TRUE(session.WaitForExit());
  }
  const std::string saved = ReadFile(ConfigIn(solo));
  ASSERT_NE(saved, original);
  std::printf("a save of %zu bytes took %lu ms\n", original.size(), took);

  for (const SavePhase phase : phases) {
    SCOPED_TRACE(testing::Message() << (secondName ? "second name" : "one name") << ", killed " << PhaseName(phase));
    const std::string folder = EmptyFolderOn(disk, "kill_folder" + variant);
    const std::string staging = EmptyFolderOn(disk, "kill_staging" + variant);
    WriteFile(ConfigIn(folder), original);
    ASSERT_TRUE(HostShell("chmod 640 '" + Host(ConfigIn(folder)) + "'; chown 65534:65534 '" + Host(ConfigIn(folder)) +
                          "' 2>/dev/null; true"));
    if (secondName) {
      ASSERT_TRUE(HostShell("ln '" + Host(ConfigIn(folder)) + "' '" + Host(ConfigIn(staging)) + "'"));
    }
    const std::string stat = HostStat(ConfigIn(folder));
    {
      Session session(folder);
      MoveNose(session);
      CallStop stop(session.Process(), session.ProcessId());
      ASSERT_TRUE(stop.Attached());
      PressSave(session);
      ASSERT_TRUE(RunToPhase(stop, phase)) << "the save never came " << PhaseName(phase) << ": " << stop.Failure();
      stop.Kill();
    }
    const std::string missed = MissedPhase(phase, ConfigIn(folder), original, saved);
    EXPECT_EQ(missed, "") << "the kill missed the phase " << PhaseName(phase);
    const std::string after = ReadFile(ConfigIn(folder));
    EXPECT_TRUE(after == original || after == saved) << "Aircraft.cfg is no whole file: " << after.size() << " bytes";
    if (secondName) {
      const std::string other = ReadFile(ConfigIn(staging));
      EXPECT_TRUE(other == original || other == saved) << "the second name is no whole file: " << other.size();
    }
    const bool kept = FileExists(ConfigIn(folder) + ".paxtrim-keep");
    {
      Session next(folder);
      EXPECT_FALSE(next.MessageBox());
      EXPECT_EQ(next.Text(IDC_ANZPGES), "170 lbs = 77 kg");
      PostMessageA(next.Window(), WM_CLOSE, 0, 0);
      EXPECT_TRUE(next.WaitForExit());
    }
    // The start finishes what the save left: the new bytes in the old file, under its own name.
    EXPECT_EQ(ReadFile(ConfigIn(folder)), after);
    if (!secondName) {
      EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
    }
    EXPECT_FALSE(FileExists(ConfigIn(folder) + ".paxtrim-keep"));
    std::printf("%s, killed %s: the file held %s%s\n", secondName ? "with a second name" : "alone", PhaseName(phase),
                after == saved ? "the new bytes" : "the old bytes", kept ? ", the old file its second name too" : "");
  }
}

TEST(Kills, EveryNameHoldsAWholeFileWhereverTheSaveDies) {
  KillAcrossTheSave(false, {SavePhase::kBeforeTheSaveFile, SavePhase::kWhileItIsWritten, SavePhase::kAtTheSecondName});
}

// The other phases, in a run of their own.
TEST(Kills, EveryNameHoldsAWholeFileWhereverTheSaveDiesLater) {
  KillAcrossTheSave(false, {SavePhase::kDuringTheRewriteUnderIt, SavePhase::kAtTheRenameBack});
}

// The old file keeps its other name, so the save takes no second name of it: renamed in one step.
TEST(Kills, ASecondNameHoldsAWholeFileWhereverTheSaveDies) {
  KillAcrossTheSave(true, {SavePhase::kBeforeTheSaveFile, SavePhase::kWhileItIsWritten, SavePhase::kAtTheRename});
}

// Another program's save while the window's save has the old file under its second name, taking
// the new bytes: refused, for the first save holds the file until the old file has its name back.
TEST(Kills, ASecondSaveIsRefusedUntilTheFirstIsWholeInPlace) {
  const std::string folder = EmptyHostFolder("second_save_refused");
  WriteFile(ConfigIn(folder), BigAircraft());
  StationTails tails;
  InitStationTable(tails);
  Session session(folder);
  StartSave(session);
  const std::string keep = ConfigIn(folder) + ".paxtrim-keep";
  for (const DWORD start = GetTickCount(); !FileExists(keep) && GetTickCount() - start < 10000;) {
  }
  ASSERT_TRUE(FileExists(keep));
  EXPECT_EQ(AircraftFile(ConfigIn(folder)).Save(StationWeights{}, tails), AircraftFile::Status::kRefused);
  EXPECT_EQ(DismissMessageBox(session).text, texts::kFinishMessage);
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
}

// Another program at the save's own file while the save writes it: it may not open it to write,
// so it cannot cut it short under the save.
TEST(Kills, NoOtherProgramMayWriteTheSaveFileWhileTheSaveWritesIt) {
  const std::string folder = EmptyHostFolder("save_file_shut");
  const std::string original = BigAircraft();
  WriteFile(ConfigIn(folder), original);
  const std::string saveFile = ConfigIn(folder) + ".paxtrim-save";
  Session session(folder);
  StartSave(session);
  HANDLE other = INVALID_HANDLE_VALUE;
  DWORD error = 0;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < 10000 && session.Running();) {
    other = CreateFileW(WideFromUtf8(saveFile).c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    error = GetLastError();
    if (other != INVALID_HANDLE_VALUE || error != ERROR_FILE_NOT_FOUND) break;
  }
  if (other != INVALID_HANDLE_VALUE) {
    SetEndOfFile(other);  // what a careless program would do
    CloseHandle(other);
    ADD_FAILURE() << "another program opened the save file to write while the save wrote it";
  } else {
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  }
  const MessageBoxContents box = DismissMessageBox(session);
  EXPECT_EQ(box.text, texts::kFinishMessage);
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
}

// A scanner that opens the file the moment the save's own file appears, and holds it 30 ms without
// letting it be renamed: the save waits it out, and the file keeps its mode.
TEST(Kills, ASaveWaitsOutAScannerHoldingTheFileAtItsRename) {
  // A file of a megabyte, so that its save file stands long enough to be seen; a save too quick to
  // be caught is tried again.
  std::string original = ToolSection("pweight1=170\r\n");
  while (original.size() < (1u << 20)) original += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\n\r\n";
  bool scanned = false;
  for (int attempt = 0; attempt < 10 && !scanned; ++attempt) {
    SCOPED_TRACE(testing::Message() << "attempt " << attempt);
    const std::string folder = EmptyHostFolder("scanned");
    WriteFile(ConfigIn(folder), original);
    ASSERT_TRUE(HostShell("chmod 640 '" + Host(ConfigIn(folder)) + "'"));
    const std::string stat = HostStat(ConfigIn(folder));
    Session session(folder);
    StartSave(session);
    const std::string saveFile = ConfigIn(folder) + ".paxtrim-save";
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 10000 && !session.MessageBox();) {
      if (!FileExists(saveFile)) continue;
      HANDLE scanner = CreateFileW(WideFromUtf8(ConfigIn(folder)).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
      if (scanner == INVALID_HANDLE_VALUE) continue;
      // Still there once the file is held: the save has yet to rename it.
      scanned = FileExists(saveFile);
      Sleep(30);
      CloseHandle(scanner);
      break;
    }
    EXPECT_EQ(DismissMessageBox(session).text, texts::kFinishMessage);
    EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
    EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
    EXPECT_EQ(Entries(folder), kJustTheFile);
  }
  EXPECT_TRUE(scanned) << "no save was caught before its rename";
}

// A disk of its own, as root may mount one, filled to leave ever more room for the save: every
// save that cannot finish says so and leaves the file, its mode and its second name as they were.
class FullDisk {
 public:
  explicit FullDisk(const std::string& folder) : folder_(folder) {
    mounted_ = HostShell("mount -t tmpfs -o size=16m paxtrim-full '" + Host(folder) + "' && touch '" + Host(folder) +
                         "/.mounted'") &&
               FileExists(folder + "\\.mounted");
  }
  ~FullDisk() {
    if (mounted_) HostShell("umount '" + Host(folder_) + "'");
  }
  bool Mounted() const { return mounted_; }
  // Fills the disk to leave `room` bytes.
  bool Leave(std::size_t room) const {
    return HostShell("rm -f '" + Host(folder_) + "/filler'; avail=$(df --output=avail -B1 '" + Host(folder_) +
                     "' | tail -1); head -c $((avail - " + std::to_string(room) + ")) /dev/zero > '" + Host(folder_) +
                     "/filler'; true");
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(FullDisk, ASaveThatDoesNotFitSaysSoAndLeavesEverythingAsItWas) {
  const std::string disk = EmptyHostFolder("full_disk");
  const FullDisk full(disk);
  if (!full.Mounted()) GTEST_SKIP() << "no disk of its own could be mounted (the tests do not run as root)";
  // 200 bytes short of a page boundary, so that the saved file needs one page more than the old.
  constexpr std::size_t kPage = 4096;
  std::string original = ToolSection("pweight1=170\r\n");
  while (original.size() < (2u << 20) - 400) original += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\n\r\n";
  original += "; " + std::string((2u << 20) - 200 - original.size() - 4, 'x') + "\r\n";
  ASSERT_EQ(original.size(), (2u << 20) - 200);
  std::size_t saved = 0;
  {
    const std::string solo = EmptyHostFolder("full_disk_solo");
    WriteFile(ConfigIn(solo), original);
    Session session(solo);
    MoveNoseAndSave(session);
    saved = ReadFile(ConfigIn(solo)).size();
  }
  const std::size_t pages = (saved + kPage - 1) / kPage;
  ASSERT_EQ(pages, (original.size() + kPage - 1) / kPage + 1);

  for (const bool secondName : {false, true}) {
    // No room, half the new file's, a page short of it, just the new file's (the old file, taking
    // the new bytes, then wants one page more), a page more, and room for all.
    for (const std::size_t room : {std::size_t{0}, pages / 2 * kPage, (pages - 1) * kPage, pages * kPage,
                                   (pages + 1) * kPage, (2 * pages + 16) * kPage}) {
      SCOPED_TRACE(testing::Message() << (secondName ? "second name" : "one name") << ", room " << room);
      const std::string folder = disk + "\\aircraft";
      ASSERT_TRUE(HostShell("rm -rf '" + Host(folder) + "' '" + Host(disk) + "/staging' '" + Host(disk) +
                            "/filler'; mkdir '" + Host(folder) + "' '" + Host(disk) + "/staging'"));
      WriteFile(ConfigIn(folder), original);
      ASSERT_TRUE(HostShell("chmod 640 '" + Host(ConfigIn(folder)) + "'"));
      if (secondName) {
        ASSERT_TRUE(HostShell("ln '" + Host(ConfigIn(folder)) + "' '" + Host(disk) + "/staging/Aircraft.cfg'"));
      }
      const std::string stat = HostStat(ConfigIn(folder));
      ASSERT_TRUE(full.Leave(room));
      Session session(folder);
      StartSave(session);
      const MessageBoxContents box = DismissMessageBox(session);
      const std::string after = ReadFile(ConfigIn(folder));
      const bool fits = room > pages * kPage || (secondName && room == pages * kPage);
      if (room >= (2 * pages + 16) * kPage) {
        EXPECT_EQ(box.text, texts::kFinishMessage);
      }
      if (room < pages * kPage || (!secondName && room == pages * kPage)) {
        EXPECT_EQ(box.text, "Unable to write to " + ConfigIn(folder) + ".");
      }
      if (box.text == texts::kFinishMessage) {
        EXPECT_TRUE(fits);
        EXPECT_THAT(after, HasSubstr("pweight13=1"));
        EXPECT_TRUE(session.WaitForExit());
      } else {
        EXPECT_EQ(after, original);
        EXPECT_TRUE(session.Running());
      }
      if (secondName) {
        EXPECT_EQ(ReadFile(disk + "\\staging\\Aircraft.cfg"), original);
      } else {
        EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
      }
      EXPECT_EQ(Entries(folder), kJustTheFile);
    }
  }
}

// A disk on which no file has a second name, as FAT32, exFAT and network shares are: an exFAT
// image through FUSE, as root may mount one.
class NoHardLinksDisk {
 public:
  explicit NoHardLinksDisk(const std::string& folder) : folder_(folder) {
    const std::string at = "'" + Host(folder) + "'";
    const std::string image = "'" + Host(folder) + ".img'";
    mounted_ =
        HostShell("command -v mkfs.exfat mount.exfat-fuse >/dev/null && rm -f " + image + " && truncate -s 256M " +
                  image + " && mkfs.exfat " + image + " >/dev/null && losetup -f --show " + image + " > " + image +
                  ".loop && mount.exfat-fuse $(cat " + image + ".loop) " + at + " && touch " + at +
                  "/.mounted && ! ln " + at + "/.mounted " + at + "/.linked") &&
        FileExists(folder + "\\.mounted");
  }
  ~NoHardLinksDisk() {
    const std::string image = "'" + Host(folder_) + ".img'";
    HostShell("umount '" + Host(folder_) + "'; losetup -d $(cat " + image + ".loop); rm -f " + image + " " + image +
              ".loop; true");
  }
  bool Mounted() const { return mounted_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(NoHardLinks, ASaveIsWholeInPlaceAndLeavesNothingBeside) {
  const NoHardLinksDisk disk(EmptyHostFolder("no_links_disk"));
  if (!disk.Mounted()) GTEST_SKIP() << "no disk without hard links could be mounted (the tests do not run as root)";
  const std::string folder = EmptyFolderOn(disk.Folder(), "aircraft");
  const std::string original = ToolSection("pweight1=170\r\n") + "[fltsim.0]\r\ntitle = Halvard H-4\r\n";
  WriteFile(ConfigIn(folder), original);
  const std::string stat = HostStat(ConfigIn(folder));
  Session session(folder);
  MoveNoseAndSave(session);
  const std::string after = ReadFile(ConfigIn(folder));
  EXPECT_THAT(after, HasSubstr("pweight13=1"));
  EXPECT_THAT(after, HasSubstr("[fltsim.0]\r\ntitle = Halvard H-4\r\n"));
  EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
  EXPECT_EQ(Entries(folder), kJustTheFile);
}

TEST(NoHardLinks, TheFileIsWholeWhereverTheSaveDies) {
  const NoHardLinksDisk disk(EmptyHostFolder("no_links_kills"));
  if (!disk.Mounted()) GTEST_SKIP() << "no disk without hard links could be mounted (the tests do not run as root)";
  KillAcrossTheSave(false, {SavePhase::kBeforeTheSaveFile, SavePhase::kWhileItIsWritten, SavePhase::kAtTheRename},
                    disk.Folder());
}

}  // namespace
}  // namespace paxtrim::window_test
