/*
 * Drives a running session through its message boxes with key presses, and inspects the files left
 * behind. The helpers that save or dismiss first wait for a box, read it while it is still open,
 * and only then press Enter, since its contents are gone once it closes. File checks work on a
 * folder listing or on the mode and owner that a host shell reports.
 */
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "form_texts.h"
#include "test_folder.h"
#include "wide_text.h"

namespace paxtrim::window_test {

std::string AircraftFolder(const std::string& name) {
  const std::string folder = FreshFolder(name);
  WriteFile(folder + "\\Aircraft.cfg", kUntouchedAircraft);
  return folder;
}

void ExpectCentredOnScreen(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  // One pixel of slack absorbs integer halving: edges 759 and 1160 give 959 against 960 on a
  // 1920-pixel screen.
  EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

void ConfirmFinish(Session& session) {
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  const MessageBoxContents finish = ReadMessageBox(box);
  EXPECT_EQ(finish.caption, kTitle);
  EXPECT_EQ(finish.text, texts::kFinishMessage);
  EXPECT_EQ(finish.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(finish.icon);
  ExpectCentredOnScreen(box);
  PressKey(VK_RETURN);
  EXPECT_TRUE(session.WaitForExit());
}

// Enter takes the default button, so a Yes/No box defaulting to No is answered No. Without a box
// the contents come back empty and no key is sent.
MessageBoxContents DismissMessageBox(Session& session) {
  HWND box = session.WaitForMessageBox();
  if (!box) return {};
  const MessageBoxContents contents = ReadMessageBox(box);
  PressKey(VK_RETURN);
  WaitFor([&] { return !session.MessageBox(); });
  session.Settle();
  return contents;
}

void MoveNoseAndSave(Session& session) {
  PressKey(VK_RIGHT);
  // Enter must wait until the slider has moved, or the save could run with the old position.
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0)
      names.push_back(entry.cFileName);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  // The search order depends on the file system; sorting lets tests compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Host(const std::string& path) { return HostName(std::filesystem::u8path(path)); }

std::string HostStat(const std::string& path) {
  // Written elsewhere than beside the file, whose disk may be full.
  const std::string out = Utf8FromWide((std::filesystem::temp_directory_path() / "paxtrim-host-stat").wstring());
  if (!HostShell("stat -c '%a %u %g' '" + Host(path) + "' > '" + Host(out) + "'")) return "?";
  std::string text = ReadFile(out);
  DeleteFileA(out.c_str());
  return text.substr(0, text.find('\n'));
}

}  // namespace paxtrim::window_test
