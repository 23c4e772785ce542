#include "win_desktop.h"

#include "window_text.h"

namespace paxtrim::window {

UtcTimeOfDay WinDesktop::UtcTime() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::string WorkingDirectory() {
  std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
  directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
  return Utf8FromWide(directory);
}

std::string ProgramDirectory() {
  const std::string path = ModulePathUtf8();
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string WinDesktop::WorkingDirectory() { return window::WorkingDirectory(); }
std::string WinDesktop::ProgramDirectory() { return window::ProgramDirectory(); }

void WinDesktop::ShowFinishMessage(const std::string& text) { MessageBoxUtf8(window_, text, title_, MB_OK); }

void WinDesktop::ShowErrorBox(const std::string& text) { MessageBoxUtf8(window_, text, title_, MB_OK | MB_ICONERROR); }

// No is the default: Enter alone must not save what the user is warned of.
bool WinDesktop::AskYesNo(const std::string& text) {
  return MessageBoxUtf8(window_, text, title_, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// Posted, so the handler that asks for it finishes before the window goes.
void WinDesktop::CloseWindow() { PostMessageW(window_, WM_CLOSE, 0, 0); }

}  // namespace paxtrim::window
