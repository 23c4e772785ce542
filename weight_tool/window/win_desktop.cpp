#include "win_desktop.h"

namespace paxtrim::window {

UtcTimeOfDay WinDesktop::UtcTime() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::string WinDesktop::WorkingDirectory() {
  std::string directory(GetCurrentDirectoryA(0, nullptr), '\0');
  directory.resize(GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data()));
  return directory;
}

void WinDesktop::ShowFinishMessage(const std::string& text) {
  MessageBoxA(window_, text.c_str(), title_.c_str(), MB_OK);
}

void WinDesktop::ShowErrorBox(const std::string& text) {
  MessageBoxA(window_, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

// Posted, so the handler that asks for it finishes before the window goes.
void WinDesktop::CloseWindow() { PostMessageA(window_, WM_CLOSE, 0, 0); }

}  // namespace paxtrim::window
