#include "save_trials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// A save of 29 MB, the pilot at 170 lb and the nose slider moved one step.
std::string BigAircraft() {
  std::string text;
  while (text.size() < (29u << 20)) text += "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\nsim = Halvard_H4\r\n\r\n";
  return text + ToolSection("pweight1=170\r\n");
}

void StartSave(const Session& session) {
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  const WPARAM click = MAKEWPARAM(IDC_BUTTON2, BN_CLICKED);
  PostMessageA(session.Window(), WM_COMMAND, click, reinterpret_cast<LPARAM>(session.Control(IDC_BUTTON2)));
}

// The program killed at points across its save, with the file alone and with a second name of it
// in another folder: Aircraft.cfg and the second name each hold the old bytes or the new, whole;
// after the next start the file has the mode and owner it had, where it had no other name.
// Every other trial, from `first`: the trials run in two halves side by side. On `disk` where one
// is named.
void KillAcrossTheSave(bool secondName, int first, int step, const std::string& disk) {
  const std::string original = BigAircraft();
  const std::string variant = (secondName ? "_second_name" : "_alone") + std::to_string(first);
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

  int outcomes[3] = {};  // old, new, the old file under its second name
  const int trials = secondName ? 6 : 10;
  // The last trials kill it the moment one of its own names appears: its save file, the second
  // name of the old file.
  const char* const watched[] = {".paxtrim-save", ".paxtrim-keep"};
  for (int trial = first; trial < trials + 2; trial += step) {
    SCOPED_TRACE(testing::Message() << (secondName ? "second name" : "one name") << ", trial " << trial);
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
      StartSave(session);
      if (trial < trials) {
        Sleep(took * static_cast<DWORD>(trial) / static_cast<DWORD>(trials - 2));
      } else {
        const std::string name = ConfigIn(folder) + watched[trial - trials];
        for (const DWORD start = GetTickCount(); !FileExists(name) && GetTickCount() - start < 10000;) {
        }
      }
      session.Kill();
    }
    const std::string after = ReadFile(ConfigIn(folder));
    EXPECT_TRUE(after == original || after == saved) << "Aircraft.cfg is no whole file: " << after.size() << " bytes";
    if (secondName) {
      const std::string other = ReadFile(ConfigIn(staging));
      EXPECT_TRUE(other == original || other == saved) << "the second name is no whole file: " << other.size();
    }
    ++outcomes[FileExists(ConfigIn(folder) + ".paxtrim-keep") ? 2 : after == saved ? 1 : 0];
    {
      Session next(folder);
      EXPECT_FALSE(next.MessageBox());
      EXPECT_EQ(next.Text(IDC_ANZPGES), "170 lbs = 77 kg");
      PostMessageA(next.Window(), WM_CLOSE, 0, 0);
      EXPECT_TRUE(next.WaitForExit());
    }
    EXPECT_EQ(ReadFile(ConfigIn(folder)), after);
    if (!secondName) {
      EXPECT_EQ(HostStat(ConfigIn(folder)), stat);
    }
    EXPECT_FALSE(FileExists(ConfigIn(folder) + ".paxtrim-keep"));
  }
  std::printf("%s: %d kills left the old file, %d the new one, %d the old file under its second name\n",
              secondName ? "with a second name" : "alone", outcomes[0], outcomes[1], outcomes[2]);
}

}  // namespace paxtrim::window_test
