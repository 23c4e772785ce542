// The save file's fresh names beside Aircraft.cfg (".paxtrim-save.1" to ".9", taken where a
// leftover that is not the tool's stands at the first) are the save's own as much as the first:
// a leftover there that is ours goes, and one that another save holds stops this one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "aircraft_file.h"
#include "test_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace paxtrim {
namespace {

namespace fs = std::filesystem;

const char kOriginal[] = "[weight_and_balance]\r\nmax_gross_weight = 9850\r\n";

AircraftFile::Status Save(const TestFolder& folder) {
  StationTails tails;
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
  StationWeights weights{};
  weights[3] = 190;
  return AircraftFile(ConfigPath(folder.Dir())).Save(weights, tails);
}

// Held as a save under way holds its save file: shut to other savers on Windows, locked here.
class HeldBySave {
 public:
  explicit HeldBySave(const fs::path& file) {
#ifdef _WIN32
    h_ = CreateFileW(file.wstring().c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                     nullptr);
    held_ = h_ != INVALID_HANDLE_VALUE;
#else
    fd_ = open(file.c_str(), O_RDWR | O_CLOEXEC);
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
#endif
  }
  ~HeldBySave() {
#ifdef _WIN32
    if (held_) CloseHandle(h_);
#else
    if (fd_ >= 0) close(fd_);
#endif
  }
  HeldBySave(const HeldBySave&) = delete;
  HeldBySave& operator=(const HeldBySave&) = delete;
  bool Held() const { return held_; }

 private:
#ifdef _WIN32
  HANDLE h_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

TEST(SaveFileNames, ALeftoverOfOursAtAFreshNameGoesAndOneAnotherSaveHoldsStopsTheSave) {
  for (const char* name : {"Aircraft.cfg.paxtrim-save.1", "Aircraft.cfg.paxtrim-save.9"}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(name) + (held ? ", held by another save" : ", left by a save that died"));
      TestFolder folder;
      folder.Write(kOriginal);
      folder.Write("[weight_and_balance]\r\nstation_lo", name);
      {
        std::optional<HeldBySave> other;
        if (held) {
          other.emplace(folder.File(name));
          ASSERT_TRUE(other->Held());
        }
        EXPECT_EQ(Save(folder), held ? AircraftFile::Status::kRefused : AircraftFile::Status::kDone);
      }
      EXPECT_EQ(fs::exists(folder.File(name)), held);
      EXPECT_EQ(folder.Read() == kOriginal, held);
      EXPECT_EQ(folder.EntryCount(), held ? 2 : 1);
    }
  }
}

}  // namespace
}  // namespace paxtrim
