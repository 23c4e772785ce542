// A file another program holds or locks for a moment, waited out at the start; one held for good
// named.
#include <gtest/gtest.h>

#include <cstdint>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

// A save of another program holds the file for a moment; the start waits it out, and tells the
// user of one held for good.
TEST(LoadAircraftFile, WaitsForAFileAnotherProgramHoldsForAMoment) {
  const struct {
    const char* how;
    bool byteLock;
    bool released;
  } cases[] = {{"open unshared, released", false, true},
               {"locked range, released", true, true},
               {"open unshared for good", false, false}};
  for (const auto& c : cases) {
    TestFolder folder;
    folder.Write("[ORVEX Weight Tool]\r\npweight1=170\r\n");
    HANDLE held = CreateFileA(folder.File().string().c_str(), GENERIC_READ | GENERIC_WRITE,
                              c.byteLock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.how;
    OVERLAPPED at = {};
    if (c.byteLock) {
      ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1 << 20, 0, &at)) << c.how;
    }
    std::thread release;
    if (c.released) {
      release = std::thread([held] {
        Sleep(400);
        CloseHandle(held);
      });
    }
    const AircraftFile::Loaded read = AircraftFile(ConfigPath(folder.Dir())).Load();
    if (release.joinable()) {
      release.join();
    } else {
      CloseHandle(held);
    }
    EXPECT_EQ(read.status, c.released ? Status::kDone : Status::kUnreadable) << c.how;
    EXPECT_EQ(read.weights[0], c.released ? 170 : 0) << c.how;
  }
}

// Another program's lock of a range of the file, as Windows enforces it on reads: a lock let go
// within a moment is waited out by the start and by the save, also one let go between the read it
// stopped and the look at whether the file is held; one that stays makes the file unreadable. (A
// save over a file it cannot read is refused alike for any cause.)
TEST(LoadAircraftFile, WaitsOutARangeThatAnotherProgramLocksForAMoment) {
  // Until lifted, however long the start waits: the tick count's farthest ahead.
  constexpr std::uint32_t kForGood = 0x7FFFFFFF;
  TestFolder folder;
  folder.Write(WholeSave());
  const std::string path = ConfigPath(folder.Dir());
  platform_answers::readsLockedUntil = GetTickCount() + 300;
  const AircraftFile::Loaded loaded = AircraftFile(path).Load();
  platform_answers::lockedReads = 1;
  const AircraftFile::Loaded letGoAtOnce = AircraftFile(path).Load();
  platform_answers::readsLockedUntil = GetTickCount() + 300;
  const Status saved = Save(path, StationWeights{}, Tails());
  const StationWeights savedWeights = LoadStationWeights(path);
  platform_answers::lockedReads = 1;
  const Status savedLetGoAtOnce = Save(path, SomeWeights(), Tails());
  platform_answers::readsLockedUntil = GetTickCount() + kForGood;
  const AircraftFile::Loaded stillLocked = AircraftFile(path).Load();
  platform_answers::readsLockedUntil = 0;
  platform_answers::lockedReads = 0;
  EXPECT_EQ(loaded.status, Status::kDone);
  EXPECT_EQ(loaded.weights, SomeWeights());
  EXPECT_EQ(letGoAtOnce.status, Status::kDone);
  EXPECT_EQ(letGoAtOnce.weights, SomeWeights());
  EXPECT_EQ(saved, Status::kDone);
  EXPECT_EQ(savedWeights, StationWeights{});
  EXPECT_EQ(savedLetGoAtOnce, Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  EXPECT_EQ(folder.EntryCount(), 1);
  EXPECT_EQ(stillLocked.status, Status::kUnreadable);
}

}  // namespace
}  // namespace paxtrim
