#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <exception>
#include <string>
#include <thread>

#include "config_file.h"
#include "config_file_probe.h"

namespace paxtrim {
namespace {

// The configuration path is formed the Windows way; here a backslash separates too.
std::string NativePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet).
bool FollowLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return false;
    const std::string link(target, static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
  }
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void SyncDirectoryOf(const std::string& path) {
  const int dir = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

// The save file of the target, held for this save alone: a second save at the same moment is
// refused rather than let to write into the same file.
int OpenSaveFile(const std::string& temp, mode_t mode, struct stat& held) {
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0 && (errno == EACCES || errno == ELOOP) && unlink(temp.c_str()) == 0)  // a stray one
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat named;
  // Once locked, the name must still lead to this file: a save that has just finished moved it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0 || lstat(temp.c_str(), &named) != 0 ||
      !SameFile(held, named) || ftruncate(fd, 0) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

ConfigFileContents ReadConfigFile(const std::string& windowsPath) {
  const std::string path = NativePath(windowsPath);
  ConfigFileContents contents;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    contents.status = errno == ENOENT ? ConfigFileContents::Status::kMissing
                                      : ConfigFileContents::Status::kUnreadable;
    return contents;
  }
  contents.status = ConfigFileContents::Status::kUnreadable;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) try {
    // Read straight into the string; a file that grows meanwhile is read to its end.
    std::size_t size = 0;
    contents.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
      if (size == contents.bytes.size()) contents.bytes.resize(size * 2);
      const ssize_t n = read(fd, &contents.bytes[size], contents.bytes.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) contents.status = ConfigFileContents::Status::kRead;
        break;
      }
      size += static_cast<std::size_t>(n);
    }
    contents.bytes.resize(size);
  } catch (const std::exception&) {
    contents.status = ConfigFileContents::Status::kUnreadable;  // too big for memory
  }
  close(fd);
  if (contents.status != ConfigFileContents::Status::kRead) contents.bytes.clear();
  return contents;
}

bool ReplaceConfigFile(const std::string& windowsPath, const std::vector<std::string_view>& pieces) {
  std::string target = NativePath(windowsPath);
  if (!FollowLinks(target)) return false;

  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists) {
    // Root passes access(); the mode bits still say whether the file is meant to be written.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)
      return false;
  } else if (errno != ENOENT) {
    return false;
  }

  mode_t mode = 0666;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  const std::string temp = target + kSaveFileSuffix;
  struct stat held;
  // Beside a target that is missing, a save file is the only copy of the last save.
  if (!exists && lstat(temp.c_str(), &held) == 0) return false;
  const int fd = OpenSaveFile(temp, mode, held);
  if (fd < 0) return false;

  bool ok = WriteJoined(pieces, [fd](std::string_view run) { return WriteAll(fd, run); });
  // Set only where creation did not give them already: each change costs the flush below.
  if (ok && exists && geteuid() == 0 && (held.st_uid != st.st_uid || held.st_gid != st.st_gid))
    ok = fchown(fd, st.st_uid, st.st_gid) == 0;
  if (ok && (held.st_mode & 07777) != mode) ok = fchmod(fd, mode) == 0;
  ok = ok && fsync(fd) == 0;
  // Moved while still held, so no other save can have opened it in between.
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  ok = close(fd) == 0 && ok;
  if (!ok) return false;
  SyncDirectoryOf(target);
  return true;
}

std::string StrandedSaveFile(const std::string& windowsPath) {
  std::string target = NativePath(windowsPath);
  struct stat st;
  if (!FollowLinks(target) || lstat(target.c_str(), &st) == 0 || errno != ENOENT ||
      lstat((target + kSaveFileSuffix).c_str(), &st) != 0)
    return {};
  return windowsPath + kSaveFileSuffix;
}

void RecoverConfigFile(const std::string& windowsPath) {
  std::string target = NativePath(windowsPath);
  struct stat st;
  if (!FollowLinks(target) || lstat(target.c_str(), &st) == 0 || errno != ENOENT) return;
  const std::string temp = target + kSaveFileSuffix;
  const int fd = open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held, named;
  // Unlocked and still under its name: no save holds it. A link never takes an existing name.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && lstat(temp.c_str(), &named) == 0 &&
      SameFile(held, named) && link(temp.c_str(), target.c_str()) == 0) {
    unlink(temp.c_str());
    SyncDirectoryOf(target);
  }
  close(fd);
}

bool ConfigFileExists(const std::string& path) {
  struct stat st;
  return lstat(NativePath(path).c_str(), &st) == 0;
}

// No program here can keep another from reading a file.
bool ConfigFileHeldByAnother(const std::string&) { return false; }

void PauseBeforeRetry() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace paxtrim
