#include <windows.h>

#include <algorithm>
#include <exception>
#include <string>

#include "config_file.h"
#include "config_place_win32.h"
#include "file_calls_win32.h"
#include "file_object_name.h"
#include "scoped_win.h"
#include "wide_text.h"

namespace paxtrim {

ConfigFile::ConfigFile(const std::string& path, Use use)
    : path_(path), place_(std::make_unique<Place>(path, use == Use::kReplace)) {}

ConfigFile::~ConfigFile() = default;

// The session's mutex, owned by this program until it goes.
struct ConfigFile::Lock::Hold {
  explicit Hold(ScopedHandle owned) : mutex(std::move(owned)) {}
  ~Hold() { ReleaseMutex(mutex.Get()); }
  ScopedHandle mutex;
};

// Named after the file's final path, so that every spelling of it takes the same lock.
ConfigFile::Lock::Lock(const ConfigFile& file) {
  // Made owned where no program has it; where one has, taken if free.
  ScopedHandle mutex(
      CreateMutexW(nullptr, TRUE, FinalPathObjectName(L"Local\\paxtrim-save-", file.place_->FinalPath()).c_str()));
  const DWORD wait = !mutex.Valid()                           ? WAIT_FAILED
                     : GetLastError() != ERROR_ALREADY_EXISTS ? WAIT_OBJECT_0
                                                              : WaitForSingleObject(mutex.Get(), 0);
  if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) hold_ = std::make_unique<Hold>(std::move(mutex));
}

ConfigFile::Lock::~Lock() = default;

namespace {

// An open file's bytes. Only a file on disk: a device such as an endless stream of zeros is no
// Aircraft.cfg.
ConfigFileContents ReadOpen(HANDLE h) {
  ConfigFileContents contents;
  contents.status = ConfigFileContents::Status::kUnreadable;
  LARGE_INTEGER size;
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

}  // namespace

ConfigFileContents ConfigFile::Read() const {
  // Read by the same name as it is saved: a path the read could not take would read as no file,
  // and the save would then write over it.
  ScopedHandle file = place_->TakeOpened();
  if (!file.Valid()) file = ScopedHandle(OpenToRead(place_->path));
  if (file.Valid()) return ReadOpen(file.Get());
  const DWORD error = GetLastError();
  ConfigFileContents contents;
  contents.status = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                        ? ConfigFileContents::Status::kMissing
                        : ConfigFileContents::Status::kUnreadable;
  return contents;
}

// Where it may be opened for writing too, which the save's first question is, it is read so.
ConfigFileContents ConfigFile::ReadToReplace() const {
  place_->asRead.reset();
  ScopedHandle file = place_->toReplace ? place_->TakeOpened() : ScopedHandle();
  // Where the lock's name was asked of this handle, so was its final path.
  const bool finalAsked = file.Valid();
  if (!file.Valid()) file = ScopedHandle(OpenToReplace(place_->path));
  if (!file.Valid()) return Read();
  ConfigFileContents contents = ReadOpen(file.Get());
  Target target;
  if (contents.status == ConfigFileContents::Status::kRead && IdentityOf(file.Get(), target.identity)) {
    target.path = finalAsked ? place_->FinalPath() : FinalPathOf(file.Get(), place_->path);
    place_->asRead = std::move(target);
  }
  return contents;
}

std::string ConfigFile::StrandedSaveFile() const {
  const std::wstring& file = place_->path;
  if (NameTaken(file) || !NameTaken(place_->FinalPath() + WideFromUtf8(kSaveFileSuffix))) return {};
  return path_ + kSaveFileSuffix;
}

bool ConfigFile::SameNameAs(const ConfigFile& other) const {
  return SamePath(place_->FinalPath(), other.place_->FinalPath());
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
