/*
 * Forms the save file's names and sorts what stands at one by looking, opening, locking and
 * looking again. Only kOwn hands back a descriptor, and closing it drops the lock.
 */
#include "tool_names_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config_file.h"
#include "file_calls_posix.h"

namespace paxtrim {

std::string SaveFileName(const std::string& target, int n) {
  const std::string name = target + kSaveFileSuffix;
  return n == 0 ? name : name + "." + std::to_string(n);
}

Leftover LookAt(const std::string& name, int& fd) {
  fd = -1;
  struct stat named;
  if (lstat(name.c_str(), &named) != 0) return errno == ENOENT ? Leftover::kNone : Leftover::kForeign;
  // A read-only one is kept as someone meant it.
  if (!S_ISREG(named.st_mode) || named.st_nlink != 1 || (named.st_mode & 0222) == 0) return Leftover::kForeign;
  // O_NONBLOCK keeps the open from waiting if a FIFO has taken the name since lstat.
  fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Leftover::kForeign;
  struct stat held;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    fd = -1;
    return Leftover::kHeld;
  }
  // The name may have passed to another file between lstat and open.
  if (fstat(fd, &held) != 0 || !SameFile(held, named)) {
    close(fd);
    fd = -1;
    return Leftover::kForeign;
  }
  return Leftover::kOwn;
}

}  // namespace paxtrim
