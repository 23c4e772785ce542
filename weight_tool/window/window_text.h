// The window's texts to and from Windows' wide calls (wide_text.h says why).
#pragma once

#include <windows.h>

#include <string>

#include "wide_text.h"

namespace paxtrim {

HWND CreateWindowUtf8(DWORD exStyle, const wchar_t* className, const char* text, DWORD style, RECT place, HWND parent,
                      int id, HINSTANCE instance, void* param);
void SetWindowTextUtf8(HWND hwnd, const std::string& text);
std::string WindowTextUtf8(HWND hwnd);
void TextOutUtf8(HDC dc, int x, int y, const std::string& text);
SIZE TextExtentUtf8(HDC dc, const std::string& text);
// The button pressed (IDOK, IDYES, ...).
int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT flags);

}  // namespace paxtrim
