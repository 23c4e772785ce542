/*
 * Forms the save file's names, finds which are taken, and sorts what stands at one of the tool's
 * names. LookAt opens the file, tests it, then locks it, and keeps the handle only for kOwn.
 * RemoveIfOwn deletes through that handle, so it acts on the very file that was tested.
 */
#include "tool_names_win32.h"

#include "config_file.h"
#include "file_object_name.h"
#include "wide_text.h"

namespace paxtrim {

std::wstring SaveFileName(const std::wstring& target, int n) {
  const std::wstring name = target + WideFromUtf8(kSaveFileSuffix);
  return n == 0 ? name : name + L"." + std::to_wstring(n);
}

std::array<bool, kSaveFileNames> TakenSaveFileNames(const std::wstring& target) {
  std::array<bool, kSaveFileNames> taken{};
  const std::wstring first = SaveFileName(target, 0);
  WIN32_FIND_DATAW found;
  const ScopedFileSearch search(
      FindFirstFileExW((first + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
  if (!search.Valid()) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return taken;
    for (int n = 0; n < kSaveFileNames; ++n) taken[n] = NameTaken(SaveFileName(target, n));
    return taken;
  }
  // The listing gives bare names, so the folder is cut off; without a backslash, npos + 1 wraps to
  // 0 and the whole name is compared.
  const std::size_t folder = first.find_last_of(L'\\') + 1;
  do {
    for (int n = 0; n < kSaveFileNames; ++n)
      if (SamePath(SaveFileName(target, n).substr(folder), found.cFileName)) taken[n] = true;
  } while (FindNextFileW(search.Get(), &found));
  return taken;
}

Leftover LookAt(const std::wstring& name, DWORD access) {
  Leftover found;
  if (!NameTaken(name)) return found;
  // Share mode 0 makes this fail while another program has the file open for reading or writing.
  // The flags open a link itself and let a folder open, so that the attributes below can tell
  // them.
  found.file = ScopedHandle(CreateFileW(name.c_str(), access, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!found.file.Valid()) {
    found.kind = GetLastError() == ERROR_SHARING_VIOLATION ? Leftover::Kind::kHeld : Leftover::Kind::kForeign;
    return found;
  }
  found.kind = Leftover::Kind::kForeign;
  constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY;
  // Under Wine a host's link opens as the file it leads to, and shows only in that file's path.
  if (!IdentityOf(found.file.Get(), found.identity) || (found.identity.attributes & kNotPlain) ||
      GetFileType(found.file.Get()) != FILE_TYPE_DISK || !SamePath(FinalPathOf(found.file.Get(), name), name)) {
    found.file.Close();
    return found;
  }
  if (!LockWhole(found.file.Get())) {
    found.kind = Leftover::Kind::kHeld;
    found.file.Close();
    return found;
  }
  found.kind = Leftover::Kind::kOwn;
  return found;
}

bool RemoveIfOwn(Leftover& leftover) {
  // LookAt leaves the link count untested, so kOwn alone is not enough here.
  if (leftover.kind != Leftover::Kind::kOwn || leftover.identity.links != 1) return false;
  const bool removed = DeleteOpenFile(leftover.file.Get());
  leftover.file.Close();
  return removed;
}

}  // namespace paxtrim
