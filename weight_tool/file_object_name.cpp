/*
 * Makes the path absolute, folds its case and hashes it, so different spellings of one path give
 * one name of fixed length.
 */
#include "file_object_name.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>

namespace paxtrim {

std::wstring FileObjectName(const wchar_t* stem, const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr) + 1, L'\0');
  // This call returns the length without the terminating null; on failure 0 leaves full empty, and
  // path is hashed as given.
  full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  if (full.empty()) full = path;
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t c : full) hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  wchar_t digits[17];
  swprintf(digits, sizeof digits / sizeof digits[0], L"%016llx", static_cast<unsigned long long>(hash));
  return stem + std::wstring(digits);
}

}  // namespace paxtrim
