/*
 * Reduces the different spellings of a file's path to one short name. The path is made whole,
 * opened to ask the system for its final form, stripped of its prefix, folded to upper case and
 * hashed into 16 hex digits behind the stem. Where the file cannot be opened its folder is asked
 * instead, and where that fails too the whole path is used as it stands.
 */
#include "file_object_name.h"

#include <cstdint>
#include <cwchar>

#include "scoped_win.h"

namespace paxtrim {
namespace {

// Shares everything, so that the short opening here does not stop another program from opening,
// renaming or deleting the file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::wstring FullSystemPath(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return path;
  // The first call returns the size with the NUL, the second the length without it, so the resize
  // drops the NUL.
  const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (n == 0) return path;
  std::wstring full(n, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), n, full.data(), nullptr));
  // A whole path of up to 243 characters stays plain; from 244 on it gets the prefix.
  if (full.size() + 16 < MAX_PATH) return full;
  // \\server\share becomes \\?\UNC\server\share, losing one of its two leading backslashes. The
  // loop below starts at 4 to spare the prefix's own pair.
  std::wstring out = full.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC" + full.substr(1) : L"\\\\?\\" + full;
  // The doubled backslash of a drive root, which the plain form forgives.
  for (std::size_t i = 4; (i = out.find(L"\\\\", i)) != std::wstring::npos;) out.erase(i, 1);
  return out;
}

std::wstring FinalPathOf(HANDLE h, const std::wstring& fallback) {
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (n == 0) return fallback;
    // On success the count is the length without the NUL; otherwise it is the size needed, and the
    // loop asks again.
    if (n < final.size()) return final.substr(0, n);
    final.resize(n + 1);
  }
}

std::wstring FinalPathOf(const std::wstring& path) {
  const std::wstring full = FullSystemPath(path);
  // Backup semantics are what let CreateFileW open a folder as well as a file.
  const ScopedHandle file(CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (file.Valid()) return FinalPathOf(file.Get(), full);
  const std::size_t slash = full.find_last_of(L'\\');
  if (slash == std::wstring::npos || slash + 1 == full.size()) return full;
  std::wstring folder = full.substr(0, slash);
  // Without the backslash, C: would mean the current folder of that drive.
  if (!folder.empty() && folder.back() == L':') folder += L'\\';  // a drive's root
  const ScopedHandle opened(CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened.Valid()) return full;
  folder = FinalPathOf(opened.Get(), folder);
  // A root's final path ends in a backslash and the name added below starts with one.
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder + full.substr(slash);
}

std::wstring FileObjectName(const wchar_t* stem, const std::wstring& path) {
  return FinalPathObjectName(stem, FinalPathOf(path));
}

std::wstring FinalPathObjectName(const wchar_t* stem, std::wstring final) {
  // A fallback path may lack this prefix, so it is dropped before hashing to give both forms the
  // same name.
  if (final.rfind(L"\\\\?\\", 0) == 0) final.erase(0, 4);
  // Folded as the file system folds names, in any locale.
  std::wstring folded(final.size(), L'\0');
  if (!final.empty() &&
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, final.data(), static_cast<int>(final.size()), folded.data(),
                    static_cast<int>(folded.size()), nullptr, nullptr, 0) != 0)
    final = folded;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t c : final) hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  // Sixteen zero-padded digits and the NUL.
  wchar_t digits[17];
  swprintf(digits, sizeof digits / sizeof digits[0], L"%016llx", static_cast<unsigned long long>(hash));
  return stem + std::wstring(digits);
}

}  // namespace paxtrim
