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

// The save file's own name, then fresh ones beside it where a leftover that is not ours to
// remove stands in the way.
constexpr int kSaveFileNames = 10;

std::string SaveFileName(const std::string& target, int n) {
  const std::string name = target + kSaveFileSuffix;
  return n == 0 ? name : name + "." + std::to_string(n);
}

enum class Leftover { kNone, kOwn, kHeld, kForeign };

// What stands at one of the tool's names: kOwn, a plain file with this one name that nothing
// holds, comes back open and locked in `fd`.
Leftover LookAt(const std::string& name, int& fd) {
  fd = -1;
  struct stat named;
  if (lstat(name.c_str(), &named) != 0) return errno == ENOENT ? Leftover::kNone : Leftover::kForeign;
  // A read-only one is kept as someone meant it.
  if (!S_ISREG(named.st_mode) || named.st_nlink != 1 || (named.st_mode & 0222) == 0) return Leftover::kForeign;
  fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Leftover::kForeign;
  struct stat held;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    fd = -1;
    return Leftover::kHeld;
  }
  if (fstat(fd, &held) != 0 || !SameFile(held, named)) {
    close(fd);
    fd = -1;
    return Leftover::kForeign;
  }
  return Leftover::kOwn;
}

// The save file, made new and locked for this save alone; -1 where another save holds one of
// its names or none is free.
int MakeSaveFile(const std::string& target, mode_t mode, std::string& name, struct stat& made) {
  for (int n = 0; n < kSaveFileNames; ++n) {
    int fd;
    const Leftover leftover = LookAt(SaveFileName(target, n), fd);
    if (leftover == Leftover::kHeld) return -1;
    if (leftover == Leftover::kOwn) {
      unlink(SaveFileName(target, n).c_str());
      close(fd);
    }
  }
  for (int n = 0; n < kSaveFileNames; ++n) {
    name = SaveFileName(target, n);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &made) == 0) return fd;
    unlink(name.c_str());
    close(fd);
    return -1;
  }
  return -1;
}

// The made file still under its name, so that the rename moves it and nothing else.
bool StillNamed(const std::string& name, const struct stat& made) {
  struct stat named;
  return lstat(name.c_str(), &named) == 0 && SameFile(named, made);
}

bool ReadWhole(int fd, std::string& bytes) {
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size > (1ll << 31)) return false;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(fd, &bytes[done], bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

struct ConfigFile::Place {
  std::string path;  // the host's form: a backslash separates too
};

ConfigFile::ConfigFile(const std::string& path)
    : path_(path), place_(std::make_unique<Place>(Place{NativePath(path)})) {}

ConfigFile::~ConfigFile() = default;

// Saves here meet each other at the save file's lock alone.
struct ConfigFile::Lock::Hold {};

ConfigFile::Lock::Lock(const ConfigFile&) : hold_(std::make_unique<Hold>()) {}
ConfigFile::Lock::~Lock() = default;

ConfigFileContents ConfigFile::Read() const {
  const std::string& path = place_->path;
  ConfigFileContents contents;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    contents.status = errno == ENOENT ? ConfigFileContents::Status::kMissing : ConfigFileContents::Status::kUnreadable;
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

bool ConfigFile::Replace(const std::vector<std::string_view>& pieces, std::string_view) const {
  std::string target = place_->path;
  if (!FollowLinks(target)) return false;

  struct stat st;
  // Root passes access(); the mode bits still say whether the file is meant to be written. Asked
  // of the file itself, whatever the folder allows.
  if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
      access(target.c_str(), W_OK) != 0)
    return false;
  const int writable = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (writable < 0) return false;
  close(writable);

  const mode_t mode = st.st_mode & 07777;
  std::string name;
  struct stat made;
  const int fd = MakeSaveFile(target, mode, name, made);
  if (fd < 0) return false;

  bool ok = WriteJoined(pieces, [fd](std::string_view run) { return WriteAll(fd, run); });
  // The old file's owner and mode, which a new file does not have of itself.
  if (ok && geteuid() == 0 && (made.st_uid != st.st_uid || made.st_gid != st.st_gid))
    ok = fchown(fd, st.st_uid, st.st_gid) == 0;
  if (ok && (made.st_mode & 07777) != mode) ok = fchmod(fd, mode) == 0;
  ok = ok && fsync(fd) == 0;
  // Moved while still held, so no other save can have taken its name in between.
  ok = ok && StillNamed(name, made) && rename(name.c_str(), target.c_str()) == 0;
  if (!ok && StillNamed(name, made)) unlink(name.c_str());
  ok = close(fd) == 0 && ok;
  if (!ok) return false;
  SyncDirectoryOf(target);
  return true;
}

std::string ConfigFile::StrandedSaveFile() const {
  std::string target = place_->path;
  struct stat st;
  if (!FollowLinks(target) || lstat(target.c_str(), &st) == 0 || errno != ENOENT ||
      lstat((target + kSaveFileSuffix).c_str(), &st) != 0)
    return {};
  return path_ + kSaveFileSuffix;
}

// Only a whole save, plainly the one beside the missing file, takes its place; a link never takes
// an existing name.
void ConfigFile::Recover(WholeSaveCheck isWhole) const {
  std::string target = place_->path;
  struct stat st;
  if (!FollowLinks(target) || lstat(target.c_str(), &st) == 0 || errno != ENOENT) return;
  const std::string save = target + kSaveFileSuffix;
  int fd;
  if (LookAt(save, fd) != Leftover::kOwn) return;
  std::string bytes;
  if (ReadWhole(fd, bytes) && isWhole(bytes) && link(save.c_str(), target.c_str()) == 0) {
    unlink(save.c_str());
    SyncDirectoryOf(target);
  }
  close(fd);
}

// Folders by their real paths: the names themselves may not be there yet.
bool ConfigFile::SameNameAs(const ConfigFile& other) const {
  const auto real = [](const std::string& path) {
    char resolved[PATH_MAX];
    const std::string folder = DirectoryOf(path);
    return (realpath(folder.c_str(), resolved) ? std::string(resolved) : folder) + path.substr(path.rfind('/'));
  };
  return real(place_->path) == real(other.place_->path);
}

bool ConfigFile::Exists() const {
  struct stat st;
  return lstat(place_->path.c_str(), &st) == 0;
}

// No program here can keep another from reading a file.
bool ConfigFile::HeldByAnother() const { return false; }

void ConfigFile::PauseBeforeRetry() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace paxtrim
