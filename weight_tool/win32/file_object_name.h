// Which file a path names, whatever its spelling, and the name of a system object that stands
// for that file, such as the lock of its save.
#pragma once

#include <windows.h>

#include <string>

namespace paxtrim {

// A path the wide calls take at any length: made whole, and past MAX_PATH in the \\?\ form,
// which the system takes as it stands.
std::wstring FullSystemPath(const std::wstring& path);

// The path of the file an open handle is, links followed, in the system's own spelling (its real
// letter case, long names, no "..", "\\?\" in front); `fallback` where the system cannot say (Wine,
// past MAX_PATH).
std::wstring FinalPathOf(HANDLE h, const std::wstring& fallback);

// The same for a path, which need not lead to a file yet: its folder's final path and its own name.
std::wstring FinalPathOf(const std::wstring& path);

// stem followed by a hash of the file's final path with its letters folded: short names, letter
// case, "..", links and other routes to one file give one name; and an object's name may hold no
// backslash.
std::wstring FileObjectName(const wchar_t* stem, const std::wstring& path);
// The same of a final path already asked.
std::wstring FinalPathObjectName(const wchar_t* stem, std::wstring final);

}  // namespace paxtrim
