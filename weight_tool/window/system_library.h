// DLLs from the system folder alone. Many simulator installs live in folders that every user and
// add-on installer can write, and Windows looks for a DLL that is not one of its known DLLs in
// the program's folder first: a DLL of the same name dropped there would run in the program.
#pragma once

#include <windows.h>

namespace paxtrim::window {

// Every DLL the program loads by name while it runs: there is no other way to load one.
enum class SystemLibrary { kOle32, kOleAcc, kOleAut32 };
inline constexpr const wchar_t* kSystemLibraryNames[] = {L"ole32.dll", L"oleacc.dll", L"oleaut32.dll"};

// The program's first step: from here on every load, the program's own and those the system
// makes for it (a visual style, Common Controls), searches the system folder alone where Windows
// can (7 with update KB2533623 and later), and none searches the working folder.
void KeepDllSearchInSystemFolder();

// The library from the system folder, or null.
HMODULE LoadSystemLibrary(SystemLibrary library);
// The same by its full path in the system folder, the way of a Windows 7 without that update.
HMODULE LoadSystemLibraryByPath(SystemLibrary library);

}  // namespace paxtrim::window
