#include "save_trials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "call_stop.h"
#include "form_texts.h"
#include "test_folder.h"
#include "window_test_support.h"

namespace paxtrim::window_test {

using ::testing::HasSubstr;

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

namespace {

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

}  // namespace

// The program killed in each phase of its save, with the file alone and with a second name of it
// in another folder: Aircraft.cfg and the second name each hold the old bytes or the new, whole;
// after the next start the file has the mode and owner it had, where it had no other name. Each
// trial stops the save at the phase it names, or fails saying what it found instead. On `disk`
// where one is named.
void KillAcrossTheSave(bool secondName, const std::vector<SavePhase>& phases, const std::string& disk) {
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

}  // namespace paxtrim::window_test
