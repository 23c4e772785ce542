#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "config_place_posix.h"
#include "config_save_steps.h"
#include "file_calls_posix.h"
#include "tool_names_posix.h"

namespace paxtrim {
namespace {

// The save file, made new and locked for this save alone; -1 where another save holds one of
// its names or none is free.
int MakeNewSaveFile(const std::string& target, mode_t mode, std::string& name, struct stat& made) {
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

}  // namespace

struct ConfigFile::SaveSteps::State {
  explicit State(const std::string& file) : path(file) {}
  const std::string& path;
  std::string target;  // the file itself, links followed
  struct stat old {};
  std::string name;  // the save file's
  struct stat made {};
  int fd = -1;
  bool inPlace = false;
};

ConfigFile::SaveSteps::SaveSteps(const Place& place) : state_(std::make_unique<State>(place.path)) {}

ConfigFile::SaveSteps::~SaveSteps() {
  State& s = *state_;
  if (s.fd < 0) return;
  if (!s.inPlace && StillNamed(s.name, s.made)) unlink(s.name.c_str());
  close(s.fd);
}

bool ConfigFile::SaveSteps::FindTarget() {
  State& s = *state_;
  s.target = s.path;
  if (!FollowLinks(s.target)) return false;
  // Root passes access(); the mode bits still say whether the file is meant to be written. Asked
  // of the file itself, whatever the folder allows.
  if (stat(s.target.c_str(), &s.old) != 0 || !S_ISREG(s.old.st_mode) || (s.old.st_mode & 0222) == 0 ||
      access(s.target.c_str(), W_OK) != 0)
    return false;
  const int writable = open(s.target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (writable < 0) return false;
  close(writable);
  return true;
}

bool ConfigFile::SaveSteps::MakeSaveFile() {
  State& s = *state_;
  s.fd = MakeNewSaveFile(s.target, s.old.st_mode & 07777, s.name, s.made);
  return s.fd >= 0;
}

bool ConfigFile::SaveSteps::Write(const std::vector<std::string_view>& pieces) {
  const int fd = state_->fd;
  return WriteJoined(pieces, [fd](std::string_view run) { return WriteAll(fd, run); });
}

// The old file's owner and mode.
bool ConfigFile::SaveSteps::CarryOver() {
  const State& s = *state_;
  const mode_t mode = s.old.st_mode & 07777;
  if (geteuid() == 0 && (s.made.st_uid != s.old.st_uid || s.made.st_gid != s.old.st_gid) &&
      fchown(s.fd, s.old.st_uid, s.old.st_gid) != 0)
    return false;
  return (s.made.st_mode & 07777) == mode || fchmod(s.fd, mode) == 0;
}

bool ConfigFile::SaveSteps::Flush() { return fsync(state_->fd) == 0; }

// Moved while still held, so no other save can have taken its name in between. The old file is
// never touched: a new file with its owner and mode stands in its place.
bool ConfigFile::SaveSteps::PutInPlace(const std::vector<std::string_view>&, std::string_view) {
  State& s = *state_;
  if (!StillNamed(s.name, s.made) || rename(s.name.c_str(), s.target.c_str()) != 0) return false;
  s.inPlace = true;
  if (close(std::exchange(s.fd, -1)) != 0) return false;
  SyncDirectoryOf(s.target);
  return true;
}

struct ConfigFile::RecoverySteps::State {
  explicit State(const std::string& file) : path(file) {}
  const std::string& path;
  std::string target;  // the file itself, links followed
  int fd = -1;         // the save file, ours and locked
};

ConfigFile::RecoverySteps::RecoverySteps(const Place& place) : state_(std::make_unique<State>(place.path)) {}

ConfigFile::RecoverySteps::~RecoverySteps() {
  if (state_->fd >= 0) close(state_->fd);
}

bool ConfigFile::RecoverySteps::FileNamed() {
  State& s = *state_;
  s.target = s.path;
  struct stat st;
  return !FollowLinks(s.target) || lstat(s.target.c_str(), &st) == 0 || errno != ENOENT;
}

// A save here never gives the old file a second name: nothing to finish.
void ConfigFile::RecoverySteps::FinishKeptSelf() {}

bool ConfigFile::RecoverySteps::ReadSaveFile(std::string& bytes) {
  State& s = *state_;
  return LookAt(s.target + kSaveFileSuffix, s.fd) == Leftover::kOwn && ReadWhole(s.fd, bytes);
}

// A link never takes an existing name.
void ConfigFile::RecoverySteps::PutSaveFileInPlace() {
  const std::string& target = state_->target;
  const std::string save = target + kSaveFileSuffix;
  if (link(save.c_str(), target.c_str()) == 0) {
    unlink(save.c_str());
    SyncDirectoryOf(target);
  }
}

}  // namespace paxtrim
