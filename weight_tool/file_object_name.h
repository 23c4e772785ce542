// The name of a system object that stands for one file, such as the lock of its save.
#pragma once

#include <string>

namespace paxtrim {

// stem followed by a hash of the file's full path with its letters folded: the file system takes
// C:\Sim and c:\sim for one folder, and an object's name may hold no backslash.
std::wstring FileObjectName(const wchar_t* stem, const std::wstring& path);

}  // namespace paxtrim
