// A save of a file another program holds, locks or keeps from being renamed: refused whole, or
// waited out, or finished at the next start.
#include <gtest/gtest.h>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

TEST(SaveAircraftFile, FailsOnAFileAnotherProgramHoldsLocked) {
  TestFolder folder;
  folder.Write(kOriginal);
  HANDLE lock = CreateFileA(folder.File().string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kUnreadable);
  CloseHandle(lock);
  EXPECT_EQ(folder.Read(), kOriginal);
  EXPECT_EQ(folder.EntryCount(), 1);
}

// Another program reading the file, sharing no more than the listed access with others.
TEST(SaveAircraftFile, RefusesAFileAnotherProgramHoldsOpenAndLeavesNothingBeside) {
  for (const DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
    SCOPED_TRACE(testing::Message() << "share " << share);
    TestFolder folder;
    folder.Write(kOriginal);
    HANDLE reader =
        CreateFileW(folder.File().wstring().c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // Unshared, it cannot be read either.
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), share ? Status::kRefused : Status::kUnreadable);
    EXPECT_EQ(folder.EntryCount(), 1);
    CloseHandle(reader);
    EXPECT_EQ(folder.Read(), kOriginal);
  }
}

// The file itself, whatever its name: its volume and index.
std::string FileSelf(const fs::path& file) {
  HANDLE h = CreateFileW(file.wstring().c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!known) return "?";
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) + ":" +
         std::to_string(info.nFileIndexLow);
}

// Another program, a scanner say, holds the file without sharing its deletion while the save
// renames it, and Windows refuses the rename with one error or the other; or it holds the old
// file under its second name past the save's wait. Held for a moment, the save waits it out; held
// for good at the first rename, nothing changes; held for good after the new file took the name,
// the save is done, and the old file keeps its second name, under which the next start gives it
// the new bytes and its own name back. Either way the name ends up on the old file's self.
TEST(SaveAircraftFile, ARenameAnotherProgramHoldsUpIsWaitedOutOrFinishedAtTheNextStart) {
  // clang-format off
  const struct {
    const char* name;
    platform_answers::RefusedRenames refused;
    bool oldFileHeld;
    Status status;
    bool keptForTheNextStart;
  } cases[] = {
      {"new file's rename, sharing violation for a moment", {1, 2, ERROR_SHARING_VIOLATION}, false, Status::kDone, false},
      {"new file's rename, access denied for a moment", {1, 2, ERROR_ACCESS_DENIED}, false, Status::kDone, false},
      {"old file's rename back, sharing violation for a moment", {2, 2, ERROR_SHARING_VIOLATION}, false, Status::kDone,
       false},
      {"new file's rename, for good", {1, 1000, ERROR_SHARING_VIOLATION}, false, Status::kRefused, false},
      {"old file's rename back, for good", {2, 1000, ERROR_SHARING_VIOLATION}, false, Status::kDone, true},
      {"old file held under its second name", {}, true, Status::kDone, true},
  };
  // clang-format on
  const std::string whole = WholeSave();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::wstring file = folder.File().wstring();
    SetAccessList(file, L"D:P(A;;FA;;;BA)(A;;FR;;;WD)");
    const std::wstring security = SecurityText(file);
    const std::string self = FileSelf(folder.File());
    platform_answers::renames = 0;
    platform_answers::refusedRenames = c.refused;
    if (c.oldFileHeld) platform_answers::heldUnshared = fs::path(kKeepName).wstring();
    const Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
    platform_answers::refusedRenames = {};
    platform_answers::heldUnshared.clear();
    EXPECT_GE(platform_answers::renames, c.refused.from);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(folder.Read(), c.status == Status::kDone ? whole : kOriginal);
    EXPECT_EQ(fs::exists(folder.File(kKeepName)), c.keptForTheNextStart);
    // The next start.
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())),
              c.status == Status::kDone ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.Read(), c.status == Status::kDone ? whole : kOriginal);
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(FileSelf(folder.File()), self);
    EXPECT_EQ(SecurityText(file), security);
  }
}

}  // namespace
}  // namespace paxtrim
