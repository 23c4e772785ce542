/*
 * Lets the program keep its text in UTF-8 while windows, drawing and message boxes get UTF-16.
 * Each wrapper converts its text on the way in, calls the wide function and lets the converted
 * copy go when it returns; text read from the system takes the opposite way. Both directions rest
 * on the same pair of converters, which measure first and then fill a string of exactly that size.
 * No state is kept between calls.
 */
#include "wide_text.h"

#include <windows.h>

namespace paxtrim {

std::wstring WideFromUtf8(std::string_view text) {
  // The system call treats a length of 0 as an error, so empty text is answered here. Passing the
  // length also means the text needs no NUL, and none is counted in the result.
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}


HWND CreateWindowUtf8(DWORD exStyle, const wchar_t* className, const char* text, DWORD style, RECT place,
                      HWND parent, int id, HINSTANCE instance, void* param) {
  // A null text stays null in the call rather than becoming an empty title.
  const std::wstring wide = text ? WideFromUtf8(text) : std::wstring();
  // `place` holds edges, not a size: left 10 and right 110 make a width of 100. For a child window
  // the menu argument carries its id.
  return CreateWindowExW(exStyle, className, text ? wide.c_str() : nullptr, style, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, param);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& text) { SetWindowTextW(hwnd, WideFromUtf8(text).c_str()); }

std::string WindowTextUtf8(HWND hwnd) {
  // One character more than the length, for the NUL the system writes; the count it returns leaves
  // the NUL out, so the resize cuts it off again.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

void TextOutUtf8(HDC dc, int x, int y, const std::string& text) {
  const std::wstring wide = WideFromUtf8(text);
  TextOutW(dc, x, y, wide.data(), static_cast<int>(wide.size()));
}

SIZE TextExtentUtf8(HDC dc, const std::string& text) {
  const std::wstring wide = WideFromUtf8(text);
  SIZE extent = {0, 0};
  GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &extent);
  return extent;
}

int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
  return MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), flags);
}

std::string ModulePathUtf8() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A path that does not fit returns the buffer's full size, so only a smaller count is a whole
    // path; otherwise the buffer doubles, from 260 to 520 and on.
    if (n < path.size()) {
      path.resize(n);
      return Utf8FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace paxtrim
