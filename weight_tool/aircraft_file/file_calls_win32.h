// The system's calls on files that the save, its recovery and the reading share, each in the one
// form this code takes it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paxtrim {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Asked at each save, so that a test program can answer it either way.
bool UnderWine();

// The names whose files are compared all stand in one folder, so on one volume: the file's index
// alone tells them apart. (The volume's serial number would cost Wine a look at its mounts at each
// call.)
struct Identity {
  std::int64_t index = 0;
  DWORD links = 0;
  DWORD attributes = 0;
  bool SameFileAs(const Identity& o) const { return index == o.index; }
};

bool IdentityOf(HANDLE h, Identity& id);

// Two spellings of one path of the system's: with or without "\\?\", in any letter case.
bool SamePath(std::wstring a, std::wstring b);

// Something bears the name, or the system cannot say that nothing does.
bool NameTaken(const std::wstring& path);

bool WritePieces(HANDLE h, const std::vector<std::string_view>& pieces);

// The file made to hold the pieces' bytes from its start, cut where they end, and on the disk.
bool Rewrite(HANDLE h, const std::vector<std::string_view>& pieces);

// The bytes of a file open at its start, whole, or nothing.
bool ReadWhole(HANDLE h, std::string& bytes);

// Gives the open file the name `to` in one step. Retried a little: a scanner that has just
// opened the target lets go of it soon.
bool RenameOpenFile(HANDLE h, const std::wstring& path, bool replace);

// Removes the open file's name; gone when the handle closes.
bool DeleteOpenFile(HANDLE h);

// The whole file locked to every other handle, which other saves (of any Wine server too) test.
bool LockWhole(HANDLE h);

}  // namespace paxtrim
