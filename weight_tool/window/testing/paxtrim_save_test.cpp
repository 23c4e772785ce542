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
#include "station_table.h"
#include "form_texts.h"
#include "test_folder.h"
#include "wide_text.h"
#include "window_driver.h"
#include "save_trials.h"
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

}  // namespace
}  // namespace paxtrim::window_test
