/*
 * Tells whether a file is there or held by trying it and reading the Windows error code.
 */
#include <windows.h>

#include "config_file_probe.h"
#include "wide_text.h"

namespace paxtrim {

bool ConfigFileExists(const std::string& path) {
  return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ConfigFileHeldByAnother(const std::string& path) {
  HANDLE h = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Any other failure, such as a missing file, counts as not held.
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  char byte;
  DWORD n = 0;
  // A byte-range lock lets the open succeed, so only a read meets it.
  const bool locked = !::ReadFile(h, &byte, 1, &n, nullptr) && GetLastError() == ERROR_LOCK_VIOLATION;
  CloseHandle(h);
  return locked;
}

void PauseBeforeRetry() { Sleep(50); }

}  // namespace paxtrim
