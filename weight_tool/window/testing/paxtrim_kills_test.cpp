// A save of paxtrim.exe killed part-way: every name of the file holds a whole file, and no other
// save or program may write the save file meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace paxtrim::window_test
