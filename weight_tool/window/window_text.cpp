#include "window_text.h"

namespace paxtrim {

HWND CreateWindowUtf8(DWORD exStyle, const wchar_t* className, const char* text, DWORD style, RECT place, HWND parent,
                      int id, HINSTANCE instance, void* param) {
  const std::wstring wide = text ? WideFromUtf8(text) : std::wstring();
  return CreateWindowExW(exStyle, className, text ? wide.c_str() : nullptr, style, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, param);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& text) { SetWindowTextW(hwnd, WideFromUtf8(text).c_str()); }

std::string WindowTextUtf8(HWND hwnd) {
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

}  // namespace paxtrim
