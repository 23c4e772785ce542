/*
 * Reads the configuration file whole through POSIX calls and answers questions about its name, all
 * from the path that the constructor puts into Place. A read ends as missing, unreadable or read,
 * and bytes are handed out only with the last. Reading to replace is the same plain read, and the
 * lock object is held at once, without waiting for anyone.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "config_file.h"
#include "config_place_posix.h"
#include "file_calls_posix.h"

namespace paxtrim {

ConfigFile::ConfigFile(const std::string& path, Use) : path_(path), place_(std::make_unique<Place>(path)) {}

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
    // Only an absent name counts as missing; a refusal for lack of rights, for one, is unreadable.
    contents.status = errno == ENOENT ? ConfigFileContents::Status::kMissing : ConfigFileContents::Status::kUnreadable;
    return contents;
  }
  contents.status = ConfigFileContents::Status::kUnreadable;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) try {
      // Read straight into the string; a file that grows meanwhile is read to its end.
      std::size_t size = 0;
      // The extra byte leaves room for the read that finds the end: a 100-byte file gets 101,
      // filled by 100 and then 0, without doubling. It also keeps the size of an empty file above
      // zero, where doubling would have no effect.
      contents.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
      for (;;) {
        if (size == contents.bytes.size()) contents.bytes.resize(size * 2);
        const ssize_t n = read(fd, &contents.bytes[size], contents.bytes.size() - size);
        if (n < 0 && errno == EINTR) continue;
        // Only a read of 0 proves the end was reached; after an error the status stays unreadable,
        // so half a file is not taken for a whole one.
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

ConfigFileContents ConfigFile::ReadToReplace() const { return Read(); }

std::string ConfigFile::StrandedSaveFile() const {
  std::string target = place_->path;
  struct stat st;
  // The file's own name must be surely absent: if lstat fails for another reason, no stranded save
  // is reported.
  if (!FollowLinks(target) || lstat(target.c_str(), &st) == 0 || errno != ENOENT ||
      lstat((target + kSaveFileSuffix).c_str(), &st) != 0)
    return {};
  return path_ + kSaveFileSuffix;
}

// Folders by their real paths: the names themselves may not be there yet.
bool ConfigFile::SameNameAs(const ConfigFile& other) const {
  // Resolves the folder and adds the last name as spelt, so /a/b/../c/Aircraft.cfg equals
  // /a/c/Aircraft.cfg where these are plain folders. A folder that cannot be resolved is compared
  // as written.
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
