// Text at the edge of Windows. The weight tool keeps every text, path and message in UTF-8 and
// hands it to Windows through the wide (W) calls, converted here and nowhere else: the ANSI (A)
// calls would read and write it in the user's code page, which cannot hold a folder name or a
// text outside it, and the system's own controls are Unicode windows, which would convert every
// A message there and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace paxtrim {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// The program file's path; empty where there is none.
std::string ModulePathUtf8();

}  // namespace paxtrim
