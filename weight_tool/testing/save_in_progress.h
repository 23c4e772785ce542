// A save file held as a save under way holds it, for the tests of what another save finds.
#pragma once

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace paxtrim {

// Holds a save file as a save in progress does: shut to other savers on Windows, locked here.
class SaveInProgress {
 public:
  explicit SaveInProgress(const std::filesystem::path& file) {
#ifdef _WIN32
    h_ = CreateFileW(file.wstring().c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                     nullptr);
    held_ = h_ != INVALID_HANDLE_VALUE;
#else
    fd_ = open(file.c_str(), O_RDWR | O_CLOEXEC);
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
#endif
  }
  ~SaveInProgress() {
#ifdef _WIN32
    if (held_) CloseHandle(h_);
#else
    if (fd_ >= 0) close(fd_);
#endif
  }
  SaveInProgress(const SaveInProgress&) = delete;
  SaveInProgress& operator=(const SaveInProgress&) = delete;
  bool Held() const { return held_; }

 private:
#ifdef _WIN32
  HANDLE h_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

}  // namespace paxtrim
