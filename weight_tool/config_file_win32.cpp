#include <windows.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "config_file.h"
#include "wide_text.h"

namespace paxtrim {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The file a path ends at, through symbolic links; empty if the handle has no name.
std::wstring FinalPath(HANDLE h) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFinalPathNameByHandleW(h, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (n == 0) return {};
    if (n < path.size()) return path.substr(0, n);
    path.resize(n + 1);
  }
}

bool WriteAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

struct Target {
  std::wstring path;     // the file itself, links followed
  DWORD attributes = 0;  // of an existing file
  bool existed = false;
};

// An existing file is resolved through its links; a missing one is created empty, through a
// link that leads nowhere yet too, so that the save lands where the link points.
bool ResolveTarget(const std::wstring& path, Target& target) {
  HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  target.existed = h != INVALID_HANDLE_VALUE;
  if (!target.existed) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    h = CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
      // Another program made it meanwhile: it is then an existing file, never ours to delete.
      h = CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      target.existed = h != INVALID_HANDLE_VALUE && GetLastError() == ERROR_ALREADY_EXISTS;
    }
    if (h == INVALID_HANDLE_VALUE) return false;
  }
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(h, &info) != 0;
  target.path = FinalPath(h);
  CloseHandle(h);
  if (!known || target.path.empty()) {
    if (!target.existed) DeleteFileW(target.path.empty() ? path.c_str() : target.path.c_str());
    return false;
  }
  target.attributes = info.dwFileAttributes;
  // Checked here: a replace by rename would not be stopped by the read-only attribute.
  return !(target.existed && (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)));
}

}  // namespace

ConfigFileContents ReadConfigFile(const std::string& path) {
  ConfigFileContents contents;
  HANDLE h = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    contents.status = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                          ? ConfigFileContents::Status::kMissing
                          : ConfigFileContents::Status::kUnreadable;
    return contents;
  }
  contents.status = ConfigFileContents::Status::kUnreadable;
  LARGE_INTEGER size;
  // Only a file on disk: a device such as an endless stream of zeros is no Aircraft.cfg.
  if (GetFileType(h) == FILE_TYPE_DISK && GetFileSizeEx(h, &size)) try {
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
    } catch (const std::exception&) {
      contents.status = ConfigFileContents::Status::kUnreadable;  // too big for memory
    }
  CloseHandle(h);
  if (contents.status != ConfigFileContents::Status::kRead) std::string().swap(contents.bytes);
  return contents;
}

namespace {

// Best effort: ReplaceFileW keeps the access list anyway where it can.
void CopyAccessList(const std::wstring& from, const std::wstring& to) {
  DWORD size = 0;
  GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size == 0) return;
  std::vector<unsigned char> descriptor(size);
  if (GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
    SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
}

}  // namespace

// ReplaceFileW moves the new file over an existing one keeping the old file's attributes and
// security descriptor; the attributes and the access list are also set beforehand for a platform
// that does less (Wine renames, and the new file would take its creator's defaults).
bool ReplaceConfigFile(const std::string& path, const std::vector<std::string_view>& pieces) {
  Target target;
  if (!ResolveTarget(WideFromUtf8(path), target)) return false;

  const std::wstring temp = target.path + WideFromUtf8(kSaveFileSuffix);
  SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);  // one left by a save that died
  HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = h != INVALID_HANDLE_VALUE;
  if (ok) {
    ok = WriteJoined(pieces, [h](std::string_view run) { return WriteAll(h, run); });
    ok = ok && FlushFileBuffers(h);
    ok = CloseHandle(h) && ok;
  }
  const DWORD kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (ok && target.existed) CopyAccessList(target.path, temp);
  if (ok && target.existed && (target.attributes & kept)) ok = SetFileAttributesW(temp.c_str(), target.attributes & kept);
  const auto moveIntoPlace = [&] {
    return MoveFileExW(temp.c_str(), target.path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  };
  if (ok && target.existed) {
    ok = ReplaceFileW(target.path.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    // With these two the old file is already gone from its name and the new one is still the
    // save file: deleting that would lose both.
    const DWORD error = ok ? 0 : GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) ok = moveIntoPlace();
  } else if (ok) {
    ok = moveIntoPlace();
  }
  if (!ok) {
    if (h != INVALID_HANDLE_VALUE) DeleteFileW(temp.c_str());
    if (!target.existed) DeleteFileW(target.path.c_str());
  }
  return ok;
}

}  // namespace paxtrim
