// A save of a file the user may not write: refused with the error shown, the window kept, the file
// never replaced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "form_texts.h"
#include "test_folder.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// Needs a user whom the file system refuses: as root, Wine writes read-only files anyway.
TEST(ReadOnly, FailedSaveShowsTheErrorAndKeepsTheWindowThenSavesOnceWritable) {
  const std::string folder = FreshFolder("read_only");
  const std::string path = ConfigIn(folder);
  const std::string original = ToolSection("pweight1=170\r\n");
  WriteFile(path, original);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  Session session(folder);
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));

  PressKey(VK_RETURN);
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  const MessageBoxContents error = ReadMessageBox(box);
  EXPECT_EQ(error.caption, kTitle);
  EXPECT_EQ(error.text, "Unable to write to " + path + ".");
  EXPECT_EQ(error.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(error.icon);
  session.Screenshot("read_only_window_behind_error");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !session.MessageBox(); }));
  session.Settle();
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  1 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");

  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(path), HasSubstr("pweight13=1"));
  EXPECT_THAT(ReadFile(path), HasSubstr("pweight1=170"));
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

}  // namespace
}  // namespace paxtrim::window_test
