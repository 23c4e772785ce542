/*
 * Turns a path into the real file's, then moves bytes through descriptors the caller opened and
 * still has to close. Reads and writes go on until all is done or report failure, and no state is
 * kept between calls.
 */
#include "file_calls_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace paxtrim {

std::string NativePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.cfg" the slash is at 0, and the part before it would be empty.
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool FollowLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return false;
    const std::string link(target, static_cast<std::size_t>(n));
    // A relative link counts from its own folder: "/a/x" leading to "../b/y" becomes "/a/../b/y".
    path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
  }
  // Links that lead round in a circle end here, after 40 hops.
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

// A new name outlasts a power cut only once its folder is flushed too; failure goes unreported, as
// the file is already in place.
void SyncDirectoryOf(const std::string& path) {
  const int dir = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

bool ReadWhole(int fd, std::string& bytes) {
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size > (1ll << 31)) return false;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(fd, &bytes[done], bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file became shorter since its size was taken.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace paxtrim
