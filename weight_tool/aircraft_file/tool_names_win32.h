// What stands at the tool's own names beside Aircraft.cfg, and which of it is the tool's to take or
// remove.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "file_calls_win32.h"
#include "scoped_win.h"

namespace paxtrim {

inline constexpr wchar_t kKeepSuffix[] = L".paxtrim-keep";
// The save file's own name, then fresh ones beside it where a leftover that is not ours to
// remove stands in the way.
inline constexpr int kSaveFileNames = 10;

std::wstring SaveFileName(const std::wstring& target, int n);

// Which of the save file's names something bears, from one listing of the folder (a name asked on
// its own costs Wine a search of the folder each); where the folder cannot be listed, each name
// asked on its own.
std::array<bool, kSaveFileNames> TakenSaveFileNames(const std::wstring& target);

// What stands at one of the tool's own names beside the target.
struct Leftover {
  enum class Kind {
    kNone,     // nothing
    kOwn,      // a plain file with this one name that nothing holds: ours to take or remove
    kHeld,     // open or locked by another program, such as a save under way
    kForeign,  // a folder, a link, a second name of another file, a read-only file, or unreadable
  } kind = Kind::kNone;
  ScopedHandle file;  // kOwn: open shut to others, and locked
  Identity identity;
};

Leftover LookAt(const std::wstring& name, DWORD access = GENERIC_READ | DELETE);

// A leftover that is ours and has no other name: removed.
bool RemoveIfOwn(Leftover& leftover);

}  // namespace paxtrim
