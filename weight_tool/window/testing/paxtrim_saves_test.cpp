// The window's save and another program's save of one file at the same moment, trial after trial:
// one whole save, and only it says it finished.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "aircraft_file.h"
#include "station_table.h"
#include "form_texts.h"
#include "test_folder.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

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

}  // namespace
}  // namespace paxtrim::window_test
