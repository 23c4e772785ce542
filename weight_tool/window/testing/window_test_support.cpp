/*
 * Helpers that put an aircraft's file in place, drive the running program's boxes and sliders with
 * real key presses, and read back what a save left in the folder. The key presses carry no window
 * handle, so each helper first waits for the box or slider position it needs, then presses the
 * next key. Work area changes go through the host's shell and are confirmed by asking the system
 * again, while file modes and owners come from the host's own stat.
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

// A null window yields the primary monitor, which SetWorkArea relies on when it polls.
RECT WorkArea(HWND hwnd) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcWork;
}

void ExpectCentredOnWorkArea(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  const RECT work = WorkArea(hwnd);
  // Left plus right is twice the centre, so a tolerance of 1 allows the half pixel lost in
  // rounding: 301 wide in 0 to 1024 sits at 361 to 662, sum 1023 against 1024.
  EXPECT_NEAR(rect.left + rect.right, work.left + work.right, 1);
  EXPECT_NEAR(rect.top + rect.bottom, work.top + work.bottom, 1);
}

namespace {

void CoverOutside(const RECT& area) {
  // One window serves all calls: made at the first strip, then moved, or hidden when the area is
  // the whole screen.
  static HWND cover = nullptr;
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT strip = screen;
  if (area.top > screen.top) {
    strip.bottom = area.top;
  } else if (area.bottom < screen.bottom) {
    strip.top = area.bottom;
  } else if (area.left > screen.left) {
    strip.right = area.left;
  } else if (area.right < screen.right) {
    strip.left = area.right;
  } else {
    if (cover) ShowWindow(cover, SW_HIDE);
    return;
  }
  if (!cover) {
    WNDCLASSW taskbar = {};
    taskbar.lpfnWndProc = DefWindowProcW;
    taskbar.hInstance = GetModuleHandleW(nullptr);
    taskbar.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    taskbar.lpszClassName = L"paxtrim test taskbar";
    RegisterClassW(&taskbar);
    cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, taskbar.lpszClassName, L"", WS_POPUP,
                            0, 0, 1, 1, nullptr, nullptr, taskbar.hInstance, nullptr);
  }
  SetWindowPos(cover, HWND_TOPMOST, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // The cover belongs to this thread, so its pending messages, painting included, are handled only
  // when this thread pumps them.
  PumpMessages();
}

}  // namespace

bool SetWorkArea(const RECT& area) {
  CoverOutside(area);
  // The property takes x, y, width and height: an area of 0, 40, 1024, 768 becomes "0, 40, 1024,
  // 728".
  const std::string values = std::to_string(area.left) + ", " + std::to_string(area.top) + ", " +
                             std::to_string(area.right - area.left) + ", " + std::to_string(area.bottom - area.top);
  if (!HostShell("xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '" + values + "'")) return false;
  DEVMODEW mode = {};
  mode.dmSize = sizeof mode;
  EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  // The mode is the current one, so CDS_RESET is needed to have it set again although nothing
  // differs.
  if (ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_RESET, nullptr) != DISP_CHANGE_SUCCESSFUL) return false;
  return WaitFor([&] {
    const RECT now = WorkArea(nullptr);
    return EqualRect(&now, &area) != FALSE;
  });
}

void ConfirmFinish(Session& session) {
  HWND box = session.WaitForMessageBox();
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(box);
  const MessageBoxContents finish = ReadMessageBox(box);
  EXPECT_EQ(finish.caption, kTitle);
  EXPECT_EQ(finish.text, texts::kFinishMessage);
  EXPECT_EQ(finish.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(finish.icon);
  ExpectCentredOnWorkArea(box);
  PressKey(VK_RETURN);
  EXPECT_TRUE(session.WaitForExit());
}

MessageBoxContents DismissMessageBox(Session& session) {
  HWND box = session.WaitForMessageBox();
  // With no box the contents are empty, so a caller's comparison with the expected text fails.
  if (!box) return {};
  const MessageBoxContents contents = ReadMessageBox(box);
  PressKey(VK_RETURN);
  WaitFor([&] { return !session.MessageBox(); });
  session.Settle();
  return contents;
}

void MoveNoseAndSave(Session& session) {
  PressKey(VK_RIGHT);
  // Expects exactly 1, so the slider must start at 0.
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
  // Sorted by byte, so "Aircraft.cfg" comes before "aircraft.cfg".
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
  // Cuts stat's newline, leaving for example "640 65534 65534".
  return text.substr(0, text.find('\n'));
}

}  // namespace paxtrim::window_test
