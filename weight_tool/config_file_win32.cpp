#include <windows.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "config_file.h"
#include "config_file_probe.h"
#include "file_object_name.h"
#include "wide_text.h"

namespace paxtrim {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr wchar_t kKeepSuffix[] = L".paxtrim-keep";

// A path the wide calls take at any length: past MAX_PATH only in the \\?\ form, which the
// system takes as it stands, so it is made whole first.
std::wstring FullPath(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return path;
  const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (n == 0) return path;
  std::wstring full(n, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), n, full.data(), nullptr));
  if (full.size() + 16 < MAX_PATH) return full;
  std::wstring out = full.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC" + full.substr(1) : L"\\\\?\\" + full;
  // The doubled backslash of a drive root, which the plain form forgives.
  for (std::size_t i = 4; (i = out.find(L"\\\\", i)) != std::wstring::npos;) out.erase(i, 1);
  return out;
}

// A UTF-8 path of the tool's, in that form.
std::wstring SystemPath(const std::string& path) { return FullPath(WideFromUtf8(path)); }

// The file a path ends at, through symbolic links; empty if it cannot be told. Wine answers no
// final path past MAX_PATH; a file that is no link is then its own path.
std::wstring FinalPath(HANDLE h, const std::wstring& path) {
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (n == 0) break;
    if (n < final.size()) return final.substr(0, n);
    final.resize(n + 1);
  }
  WIN32_FIND_DATAW entry;
  HANDLE found = FindFirstFileW(path.c_str(), &entry);
  if (found == INVALID_HANDLE_VALUE) return {};
  FindClose(found);
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? std::wstring() : path;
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

bool WritePieces(HANDLE h, const std::vector<std::string_view>& pieces) {
  return WriteJoined(pieces, [h](std::string_view run) { return WriteAll(h, run); }) && FlushFileBuffers(h);
}

// The system's own form of a path, which a rename takes whatever layer reads it.
std::wstring NtName(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return L"\\??\\" + path.substr(4);
  if (path.rfind(L"\\\\", 0) == 0) return L"\\??\\UNC" + path.substr(1);
  return L"\\??\\" + path;
}

// Gives the open file the name `to` in one step. Retried a little: a scanner that has just
// opened the target lets go of it soon.
bool RenameOpenFile(HANDLE h, const std::wstring& path, bool replace) {
  const std::wstring to = NtName(path);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->ReplaceIfExists = replace;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
  std::copy(to.begin(), to.end(), info->FileName);
  info->FileName[to.size()] = L'\0';
  for (int attempt = 0;; ++attempt) {
    if (SetFileInformationByHandle(h, FileRenameInfo, info, static_cast<DWORD>(buffer.size()))) return true;
    const DWORD error = GetLastError();
    if (attempt == 4 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return false;
    Sleep(20);
  }
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND;
}

// One save of a file at a time among the programs of this session (Wine's global names are not
// always there): held from before the save file is made until the file is in place, and freed by
// the system if its holder dies. Saves of other sessions meet the save file's sharing instead.
class SaveLock {
 public:
  explicit SaveLock(const std::wstring& path) {
    mutex_ = CreateMutexW(nullptr, FALSE, FileObjectName(L"Local\\paxtrim-save-", path).c_str());
    const DWORD wait = mutex_ ? WaitForSingleObject(mutex_, 0) : WAIT_FAILED;
    held_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
  }
  ~SaveLock() {
    if (held_) ReleaseMutex(mutex_);
    if (mutex_) CloseHandle(mutex_);
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  bool Held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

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
  target.path = FinalPath(h, path);
  CloseHandle(h);
  if (!known || target.path.empty()) {
    if (!target.existed) DeleteFileW(path.c_str());
    return false;
  }
  target.attributes = info.dwFileAttributes;
  // Checked here: a replace by rename would not be stopped by the read-only attribute.
  return !(target.existed && (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)));
}

}  // namespace

ConfigFileContents ReadConfigFile(const std::string& path) {
  ConfigFileContents contents;
  // Read by the same name as it is saved: a path the read could not take would read as no file,
  // and the save would then write over it.
  HANDLE h = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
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

// For a file whose old self cannot be kept (no hard links there): what the new file needs of the
// old one, since a rename brings only its own.
void CopyAccessList(const std::wstring& from, const std::wstring& to) {
  DWORD size = 0;
  GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size == 0) return;
  std::vector<unsigned char> descriptor(size);
  if (GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
    SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
}

bool CopyAttributes(const Target& target, const std::wstring& to) {
  const DWORD kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  CopyAccessList(target.path, to);
  return !(target.attributes & kept) || SetFileAttributesW(to.c_str(), target.attributes & kept);
}

// The old file, under its second name, takes the new bytes and then its name back: so the file
// keeps all it had (owner, access list, the host's mode under Wine, attributes, streams). Its name
// meanwhile holds the new bytes in the save file's old self, so it never holds a part of a file.
void TakeBackOldSelf(const std::wstring& keep, const std::wstring& target,
                     const std::vector<std::string_view>& pieces) {
  HANDLE h = CreateFileW(keep.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = h != INVALID_HANDLE_VALUE;
  if (ok) {
    LARGE_INTEGER start{};
    ok = SetFilePointerEx(h, start, nullptr, FILE_BEGIN) &&
         WriteJoined(pieces, [h](std::string_view run) { return WriteAll(h, run); }) && SetEndOfFile(h) &&
         FlushFileBuffers(h) && RenameOpenFile(h, target, true);
    CloseHandle(h);
  }
  if (!ok) DeleteFileW(keep.c_str());
}

}  // namespace

// A save file whose target is missing is the newest whole file: a save died while the file was
// between its two names. Taken only when no save holds it.
void RecoverConfigFile(const std::string& path) {
  const std::wstring file = SystemPath(path);
  SaveLock lock(file);
  if (!lock.Held() || Exists(file)) return;
  HANDLE h = CreateFileW((file + WideFromUtf8(kSaveFileSuffix)).c_str(), GENERIC_READ | DELETE, 0, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  RenameOpenFile(h, file, false);
  CloseHandle(h);
}

std::string StrandedSaveFile(const std::string& path) {
  const std::wstring file = SystemPath(path);
  if (Exists(file) || !Exists(file + WideFromUtf8(kSaveFileSuffix))) return {};
  return path + kSaveFileSuffix;
}

// The save file is held shut to every other opener from its making until it has the target's
// name, and the lock keeps a second save of this machine out until the file is whole in place.
bool ReplaceConfigFile(const std::string& path, const std::vector<std::string_view>& pieces) {
  const std::wstring file = SystemPath(path);
  SaveLock lock(file);
  Target target;
  if (!lock.Held() || !ResolveTarget(file, target)) return false;

  const std::wstring save = target.path + WideFromUtf8(kSaveFileSuffix);
  const std::wstring keep = target.path + kKeepSuffix;
  HANDLE h = INVALID_HANDLE_VALUE;
  // Beside a target that was missing, a save file is the only copy of the last save.
  if (target.existed || !Exists(save)) {
    SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_NORMAL);  // one left by a save that died
    h = CreateFileW(save.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  bool ok = h != INVALID_HANDLE_VALUE && WritePieces(h, pieces);
  bool linked = false;
  if (ok && target.existed) {
    // A target another program holds without letting it be renamed is refused here, before a
    // second name of it is made that could not be taken away again.
    HANDLE probe = CreateFileW(target.path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    ok = probe != INVALID_HANDLE_VALUE;
    if (ok) CloseHandle(probe);
  }
  if (ok && target.existed) {
    DeleteFileW(keep.c_str());  // one left by a save that died
    linked = CreateHardLinkW(keep.c_str(), target.path.c_str(), nullptr) != 0;
    // The save file takes them too: if the old file cannot take its name back, it stays.
    const bool copied = CopyAttributes(target, save);
    if (!linked) ok = copied;
  }
  ok = ok && RenameOpenFile(h, target.path, true);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!ok) {
    if (h != INVALID_HANDLE_VALUE) DeleteFileW(save.c_str());
    if (linked) DeleteFileW(keep.c_str());
    if (!target.existed) DeleteFileW(target.path.c_str());
    return false;
  }
  if (linked) TakeBackOldSelf(keep, target.path, pieces);
  return true;
}

// Asked in the same long-path form as the save, so that any path the save takes is found.
bool ConfigFileExists(const std::string& path) {
  return GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ConfigFileHeldByAnother(const std::string& path) {
  HANDLE h = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  char byte;
  DWORD n = 0;
  const bool locked = !::ReadFile(h, &byte, 1, &n, nullptr) && GetLastError() == ERROR_LOCK_VIOLATION;
  CloseHandle(h);
  return locked;
}

void PauseBeforeRetry() { Sleep(50); }

}  // namespace paxtrim
