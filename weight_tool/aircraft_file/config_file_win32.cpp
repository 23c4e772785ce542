#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "config_file.h"
#include "file_object_name.h"
#include "scoped_win.h"
#include "wide_text.h"

namespace paxtrim {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr wchar_t kKeepSuffix[] = L".paxtrim-keep";
// The save file's own name, then fresh ones beside it where a leftover that is not ours to
// remove stands in the way.
constexpr int kSaveFileNames = 10;

// Asked at each save, so that a test program can answer it either way.
bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// The names whose files are compared all stand in one folder, so on one volume: the file's index
// alone tells them apart. (The volume's serial number would cost Wine a look at its mounts at each
// call.)
struct Identity {
  std::int64_t index = 0;
  DWORD links = 0;
  DWORD attributes = 0;
  bool SameFileAs(const Identity& o) const { return index == o.index; }
};

// The file's index, as the system's own call gives it without the volume.
bool IndexOf(HANDLE h, std::int64_t& index) {
  struct Status {
    LONG status;
    ULONG_PTR information;
  };
  using Query = LONG(WINAPI*)(HANDLE, Status*, void*, ULONG, int);
  constexpr int kInternalInformation = 6;
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  Status status{};
  LARGE_INTEGER internal{};
  if (query) {
    if (query(h, &status, &internal, sizeof internal, kInternalInformation) < 0) return false;
    index = internal.QuadPart;
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) return false;
  index = (static_cast<std::int64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

bool IdentityOf(HANDLE h, Identity& id) {
  FILE_STANDARD_INFO standard;
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(h, FileStandardInfo, &standard, sizeof standard) ||
      !GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) || !IndexOf(h, id.index))
    return false;
  id.links = standard.NumberOfLinks;
  id.attributes = basic.FileAttributes;
  return true;
}

// Two spellings of one path of the system's: with or without "\\?\", in any letter case.
bool SamePath(std::wstring a, std::wstring b) {
  for (std::wstring* p : {&a, &b})
    if (p->rfind(L"\\\\?\\", 0) == 0) p->erase(0, 4);
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

bool NameTaken(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND;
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
  return WriteJoined(pieces, [h](std::string_view run) { return WriteAll(h, run); });
}

// The whole file anew from its start, cut where the new bytes end, and on the disk.
bool Rewrite(HANDLE h, const std::vector<std::string_view>& pieces) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(h, start, nullptr, FILE_BEGIN) && WritePieces(h, pieces) && SetEndOfFile(h) &&
         FlushFileBuffers(h);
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

// Removes the open file's name; gone when the handle closes.
bool DeleteOpenFile(HANDLE h) {
  FILE_DISPOSITION_INFO dispose{TRUE};
  return SetFileInformationByHandle(h, FileDispositionInfo, &dispose, sizeof dispose) != 0;
}

// The whole file locked to every other handle, which other saves (of any Wine server too) test.
bool LockWhole(HANDLE h) {
  OVERLAPPED at{};
  return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at) != 0;
}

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

Leftover LookAt(const std::wstring& name, DWORD access = GENERIC_READ | DELETE) {
  Leftover found;
  if (!NameTaken(name)) return found;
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

// A leftover that is ours and has no other name: removed.
bool RemoveIfOwn(Leftover& leftover) {
  if (leftover.kind != Leftover::Kind::kOwn || leftover.identity.links != 1) return false;
  const bool removed = DeleteOpenFile(leftover.file.Get());
  leftover.file.Close();
  return removed;
}

std::wstring SaveFileName(const std::wstring& target, int n) {
  const std::wstring name = target + WideFromUtf8(kSaveFileSuffix);
  return n == 0 ? name : name + L"." + std::to_wstring(n);
}

// The save file, made new and held by this save alone: shut to every other opener and locked.
// False where another save holds one of its names, or no name is free.
bool MakeSaveFile(const std::wstring& target, ScopedHandle& file, std::wstring& name) {
  for (int n = 0; n < kSaveFileNames; ++n) {
    Leftover leftover = LookAt(SaveFileName(target, n));
    if (leftover.kind == Leftover::Kind::kHeld) return false;
    RemoveIfOwn(leftover);
  }
  for (int n = 0; n < kSaveFileNames; ++n) {
    name = SaveFileName(target, n);
    file = ScopedHandle(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER, 0,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid()) {
      if (LockWhole(file.Get())) return true;
      DeleteOpenFile(file.Get());
      return false;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

// The made file still under its name: what the rename by handle moves is the name, under Wine.
bool StillNamed(HANDLE h, const std::wstring& name) {
  Identity held, named;
  const ScopedHandle again(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return again.Valid() && IdentityOf(h, held) && IdentityOf(again.Get(), named) && held.SameFileAs(named) &&
         SamePath(FinalPathOf(again.Get(), name), name);
}

struct Target {
  std::wstring path;  // the file itself, links followed
  Identity identity;
};

// An existing file that this user may write, resolved through its links.
bool ResolveTarget(const std::wstring& path, Target& target) {
  const ScopedHandle h(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.Valid() || !IdentityOf(h.Get(), target.identity) || GetFileType(h.Get()) != FILE_TYPE_DISK) return false;
  target.path = FinalPathOf(h.Get(), path);
  // A replace by rename would be stopped neither by the read-only attribute nor by the file's own
  // access list: asked here, as the file is, whatever the folder allows. A file another program
  // holds without letting it be renamed is refused here too, before a second name of it is made
  // that could not be taken away again.
  if (target.identity.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
  const ScopedHandle writable(
      CreateFileW(target.path.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  return writable.Valid();
}

// What the new file needs of the old one where it cannot keep the old one's self: its
// attributes, and on Windows its access list and owner. Under Wine a copied access list would
// widen the host's mode, which the old one's self alone keeps.
void CarryOver(const Target& target, HANDLE to) {
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (target.identity.attributes & kKept) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = target.identity.attributes & kKept;
    SetFileInformationByHandle(to, FileBasicInfo, &basic, sizeof basic);
  }
  if (UnderWine()) return;
  const ScopedHandle from(
      CreateFileW(target.path.c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!from.Valid()) return;
  for (const SECURITY_INFORMATION part :
       {SECURITY_INFORMATION{DACL_SECURITY_INFORMATION}, SECURITY_INFORMATION{OWNER_SECURITY_INFORMATION}}) {
    DWORD size = 0;
    GetKernelObjectSecurity(from.Get(), part, nullptr, 0, &size);
    std::vector<unsigned char> descriptor(size);
    // The owner only where this user may give it (its own, or with the privilege to restore).
    if (size && GetKernelObjectSecurity(from.Get(), part, descriptor.data(), size, &size))
      SetKernelObjectSecurity(to, part, descriptor.data());
  }
}

// One save: its save file, and the old file's second name while it has one. Whatever it has not
// committed, its end undoes: the save file goes, and the second name it made.
class SaveTransaction {
 public:
  SaveTransaction(const Target& target) : target_(target) {}
  ~SaveTransaction() {
    if (save_.Valid() && !saveInPlace_) DeleteOpenFile(save_.Get());
    if (keepMade_) {
      Leftover made = LookAt(Keep());
      if (made.kind == Leftover::Kind::kOwn && made.identity.SameFileAs(target_.identity))
        DeleteOpenFile(made.file.Get());
    }
  }
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // The save file made and holding the new bytes, on the disk; false where another save holds
  // one of its names, or no room.
  bool Write(const std::vector<std::string_view>& pieces) {
    if (!MakeSaveFile(target_.path, save_, saveName_)) return false;
    if (!WritePieces(save_.Get(), pieces) || !FlushFileBuffers(save_.Get())) return false;
    CarryOver(target_, save_.Get());
    return true;
  }

  // The new file in the file's place; where the old file has no other name, the old file takes the
  // new bytes under a second name and its own name back, so it keeps all it had (owner, access
  // list, the host's mode and owner under Wine, attributes, streams), while its name holds the
  // whole new file. If the old file cannot take the new bytes, it takes its own back.
  bool Commit(const std::vector<std::string_view>& pieces, std::string_view original) {
    keepMade_ = target_.identity.links == 1 && CreateHardLinkW(Keep().c_str(), target_.path.c_str(), nullptr);
    if (!StillNamed(save_.Get(), saveName_) || !RenameOpenFile(save_.Get(), target_.path, true)) return false;
    saveInPlace_ = true;
    if (!keepMade_) return true;
    // Let go, so that the old file can take the name back from it.
    save_.Close();
    // A scanner that opened the file just before lets go of it soon.
    Leftover old = LookAt(Keep(), GENERIC_READ | GENERIC_WRITE | DELETE);
    for (int attempt = 0; old.kind == Leftover::Kind::kHeld && attempt < 5; ++attempt) {
      Sleep(20);
      old = LookAt(Keep(), GENERIC_READ | GENERIC_WRITE | DELETE);
    }
    keepMade_ = false;  // from here the old file's second name is never taken away
    // Not the old file any more: the new one, in place, stands on its own.
    if (old.kind != Leftover::Kind::kOwn || !old.identity.SameFileAs(target_.identity)) return true;
    if (Rewrite(old.file.Get(), pieces) && RenameOpenFile(old.file.Get(), target_.path, true)) return true;
    // Back as it was under its own name, the save did not happen; else the whole new file keeps
    // the name, and the old file its second name for the next start to finish.
    const std::vector<std::string_view> before = {original};
    return !(Rewrite(old.file.Get(), before) && RenameOpenFile(old.file.Get(), target_.path, true));
  }

 private:
  std::wstring Keep() const { return target_.path + kKeepSuffix; }

  const Target& target_;
  ScopedHandle save_;
  std::wstring saveName_;
  bool saveInPlace_ = false;
  bool keepMade_ = false;
};

// The bytes of a file open at its start, whole, or nothing.
bool ReadWhole(HANDLE h, std::string& bytes) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size) || size.QuadPart > (1ll << 31)) return false;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
    if (!ReadFile(h, &bytes[done], chunk, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

// A save died while the old file was under its second name: it takes the bytes its own name holds
// now, and that name back. Died before the new file took the name, the second name just goes.
void FinishKeptSelf(const std::wstring& file) {
  ScopedHandle probe(CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  Identity current;
  if (!probe.Valid() || !IdentityOf(probe.Get(), current)) return;
  const std::wstring target = FinalPathOf(probe.Get(), file);
  probe.Close();
  const std::wstring keep = target + kKeepSuffix;
  Leftover old = LookAt(keep, GENERIC_READ | GENERIC_WRITE | DELETE);
  if (old.kind != Leftover::Kind::kOwn) return;
  if (old.identity.SameFileAs(current)) {
    // Died before the new file took the name: the second name goes, and nothing else changes.
    DeleteOpenFile(old.file.Get());
    return;
  }
  if (old.identity.links != 1) return;
  ScopedHandle current_file(
      CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!current_file.Valid() || !ReadWhole(current_file.Get(), bytes)) return;
  current_file.Close();
  const std::vector<std::string_view> pieces = {bytes};
  if (Rewrite(old.file.Get(), pieces)) RenameOpenFile(old.file.Get(), target, true);
}

}  // namespace

struct ConfigFile::Place {
  std::wstring path;  // the whole path, in the form the wide calls take at any length
};

ConfigFile::ConfigFile(const std::string& path)
    : path_(path), place_(std::make_unique<Place>(Place{FullSystemPath(WideFromUtf8(path))})) {}

ConfigFile::~ConfigFile() = default;

// The session's mutex, owned by this program until it goes.
struct ConfigFile::Lock::Hold {
  explicit Hold(ScopedHandle owned) : mutex(std::move(owned)) {}
  ~Hold() { ReleaseMutex(mutex.Get()); }
  ScopedHandle mutex;
};

// Named after the file's final path, so that every spelling of it takes the same lock.
ConfigFile::Lock::Lock(const ConfigFile& file) {
  ScopedHandle mutex(CreateMutexW(nullptr, FALSE, FileObjectName(L"Local\\paxtrim-save-", file.place_->path).c_str()));
  const DWORD wait = mutex.Valid() ? WaitForSingleObject(mutex.Get(), 0) : WAIT_FAILED;
  if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) hold_ = std::make_unique<Hold>(std::move(mutex));
}

ConfigFile::Lock::~Lock() = default;

ConfigFileContents ConfigFile::Read() const {
  ConfigFileContents contents;
  // Read by the same name as it is saved: a path the read could not take would read as no file,
  // and the save would then write over it.
  const ScopedHandle file(CreateFileW(place_->path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    contents.status = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                          ? ConfigFileContents::Status::kMissing
                          : ConfigFileContents::Status::kUnreadable;
    return contents;
  }
  contents.status = ConfigFileContents::Status::kUnreadable;
  LARGE_INTEGER size;
  // Only a file on disk: a device such as an endless stream of zeros is no Aircraft.cfg.
  const HANDLE h = file.Get();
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
  if (contents.status != ConfigFileContents::Status::kRead) std::string().swap(contents.bytes);
  return contents;
}

void ConfigFile::Recover(WholeSaveCheck isWhole) const {
  const std::wstring& file = place_->path;
  if (NameTaken(file)) {
    FinishKeptSelf(file);
    return;
  }
  // The save file must be a whole save, and plainly the one beside this name: never a link's
  // target, nor a second name of another file.
  const std::wstring folderFile = FinalPathOf(file);
  Leftover save = LookAt(folderFile + WideFromUtf8(kSaveFileSuffix));
  std::string bytes;
  if (save.kind != Leftover::Kind::kOwn || save.identity.links != 1 || !ReadWhole(save.file.Get(), bytes) ||
      !isWhole(bytes))
    return;
  RenameOpenFile(save.file.Get(), folderFile, false);
}

std::string ConfigFile::StrandedSaveFile() const {
  const std::wstring& file = place_->path;
  if (NameTaken(file) || !NameTaken(FinalPathOf(file) + WideFromUtf8(kSaveFileSuffix))) return {};
  return path_ + kSaveFileSuffix;
}

bool ConfigFile::Replace(const std::vector<std::string_view>& pieces, std::string_view original) const {
  Target target;
  if (!ResolveTarget(place_->path, target)) return false;
  SaveTransaction save(target);
  return save.Write(pieces) && save.Commit(pieces, original);
}

bool ConfigFile::SameNameAs(const ConfigFile& other) const {
  return SamePath(FinalPathOf(place_->path), FinalPathOf(other.place_->path));
}

// Asked in the same long-path form as the save, so that any path the save takes is found.
bool ConfigFile::Exists() const { return GetFileAttributesW(place_->path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ConfigFile::HeldByAnother() const {
  const ScopedHandle file(CreateFileW(place_->path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return GetLastError() == ERROR_SHARING_VIOLATION;
  char byte;
  DWORD n = 0;
  return !::ReadFile(file.Get(), &byte, 1, &n, nullptr) && GetLastError() == ERROR_LOCK_VIOLATION;
}

void ConfigFile::PauseBeforeRetry() { Sleep(50); }

}  // namespace paxtrim
