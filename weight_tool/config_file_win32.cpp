#include <windows.h>

#include <algorithm>
#include <string>

#include "config_file.h"

namespace paxtrim {
namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t sep = path.find_last_of("\\/");
  if (sep == std::string::npos) return ".";
  return path.substr(0, sep + 1);
}

// The file a symbolic link or junction resolves to; the path itself otherwise.
std::string FinalPath(const std::string& path, DWORD attributes) {
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return path;
  char buffer[MAX_PATH * 4];
  const DWORD n = GetFinalPathNameByHandleA(h, buffer, sizeof buffer, FILE_NAME_NORMALIZED);
  CloseHandle(h);
  return (n > 0 && n < sizeof buffer) ? std::string(buffer, n) : path;
}

bool WriteAll(HANDLE h, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

}  // namespace

ConfigFileContents ReadConfigFile(const std::string& path) {
  ConfigFileContents contents;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    contents.status = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                          ? ConfigFileContents::Status::kMissing
                          : ConfigFileContents::Status::kUnreadable;
    return contents;
  }
  contents.status = ConfigFileContents::Status::kUnreadable;
  LARGE_INTEGER size;
  if (GetFileSizeEx(h, &size)) {
    // Read straight into the string; a file that grows meanwhile is read to its end.
    std::size_t done = 0;
    contents.bytes.resize(static_cast<std::size_t>(size.QuadPart) + 1);
    for (;;) {
      if (done == contents.bytes.size()) contents.bytes.resize(done * 2);
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.bytes.size() - done, 1u << 24));
      DWORD n = 0;
      if (!ReadFile(h, &contents.bytes[done], chunk, &n, nullptr)) break;
      if (n == 0) {
        contents.status = ConfigFileContents::Status::kRead;
        break;
      }
      done += n;
    }
    contents.bytes.resize(done);
  }
  CloseHandle(h);
  if (contents.status != ConfigFileContents::Status::kRead) contents.bytes.clear();
  return contents;
}

bool ReplaceConfigFile(const std::string& path, const std::string& bytes) {
  std::string target = path;
  DWORD attributes = GetFileAttributesA(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return false;
  } else {
    target = FinalPath(target, attributes);
    attributes = GetFileAttributesA(target.c_str());
    // Checked here: a replace by rename would not be stopped by the read-only attribute.
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
      return false;
  }

  char temp[MAX_PATH];
  if (GetTempFileNameA(DirectoryOf(target).c_str(), "pax", 0, temp) == 0) return false;
  HANDLE h = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = h != INVALID_HANDLE_VALUE;
  if (ok) {
    ok = WriteAll(h, bytes) && FlushFileBuffers(h);
    ok = CloseHandle(h) && ok;
  }
  const DWORD kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (ok && exists && (attributes & kept)) ok = SetFileAttributesA(temp, attributes & kept);
  ok = ok && MoveFileExA(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temp);
  return ok;
}

}  // namespace paxtrim
