#include "win_desktop.h"

#include "wide_text.h"

namespace paxtrim::window {

UtcTimeOfDay WinDesktop::UtcTime() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

// UTF-8, so that a folder name outside the ANSI code page comes through whole.
std::string WinDesktop::WorkingDirectory() {
  std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
  directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
  return Utf8FromWide(directory);
}

std::string WinDesktop::ProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, slash));
}

void WinDesktop::ShowFinishMessage(const std::string& text) {
  MessageBoxW(window_, WideFromUtf8(text).c_str(), WideFromUtf8(title_).c_str(), MB_OK);
}

void WinDesktop::ShowErrorBox(const std::string& text) {
  MessageBoxW(window_, WideFromUtf8(text).c_str(), WideFromUtf8(title_).c_str(), MB_OK | MB_ICONERROR);
}

// Posted, so the handler that asks for it finishes before the window goes.
void WinDesktop::CloseWindow() { PostMessageA(window_, WM_CLOSE, 0, 0); }

}  // namespace paxtrim::window
