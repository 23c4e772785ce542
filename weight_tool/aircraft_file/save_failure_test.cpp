// A save that cannot finish, for want of access or a failing flush, leaves the file and its folder
// as they were, and a later one saves.
#include <gtest/gtest.h>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

struct FailureCase {
  const char* name;
  void (*arrange)(const TestFolder&);
  const char* subfolder;  // where the tool runs, inside the test folder
  Status status = Status::kRefused;
};

// clang-format off
const FailureCase kFailures[] = {
    {"read-only file", [](const TestFolder& f) { f.Write(kOriginal), MakeReadOnly(f.File()); }, ""},
    {"missing folder", [](const TestFolder&) {}, "gone", Status::kMissing},
    {"directory in the way", [](const TestFolder& f) { fs::create_directory(f.File()); }, "", Status::kUnreadable},
    {"UTF-16 of odd length", [](const TestFolder& f) { f.Write("\xFF\xFE[\0S\0]\0\n"s); }, "", Status::kNotEditable},
    {"read-only file through a link",
     [](const TestFolder& f) {
       f.Write(kOriginal, "real.cfg"), MakeReadOnly(f.File("real.cfg"));
       ASSERT_TRUE(MakeSymbolicLink("real.cfg", f.File()));
     },
     ""},
};
// clang-format on

TEST(SaveAircraftFile, FailsWholeAndLeavesTheFolderAsItWas) {
  for (const FailureCase& c : kFailures) {
    TestFolder folder;
    c.arrange(folder);
    const bool hadFile = fs::is_regular_file(folder.File());
    const std::string before = hadFile ? folder.Read() : "";
    const int entries = folder.EntryCount();
    const std::string dir = *c.subfolder ? (folder.Path() / c.subfolder).string() : folder.Dir();
    const std::string path = ConfigPath(dir);
    EXPECT_EQ(Save(path, SomeWeights(), Tails()), c.status) << c.name;
    EXPECT_EQ(folder.EntryCount(), entries) << c.name;
    if (hadFile) {
      EXPECT_EQ(folder.Read(), before) << c.name;
    }
  }
}

TEST(SaveAircraftFile, WritesAgainOnceTheFileIsWritable) {
  TestFolder folder;
  folder.Write(kOriginal);
  MakeReadOnly(folder.File());
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kRefused);
  fs::permissions(folder.File(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
}

// A flush of the save fails, as on a failing disk or a full share. The first flush is the save
// file's; on Windows the second is the old file's own, once it takes the new bytes under its
// second name.
TEST(SaveAircraftFile, AFlushThatFailsLeavesTheFileAsItWas) {
#ifdef _WIN32
  const int kFlushes[] = {1, 2};
#else
  const int kFlushes[] = {1};
#endif
  for (const int failing : kFlushes) {
    SCOPED_TRACE(testing::Message() << "flush " << failing);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::string mode = HostStat(folder.File());
    platform_answers::flushes = 0;
    platform_answers::failingFlush = failing;
    const AircraftFile::Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
    platform_answers::failingFlush = 0;
    EXPECT_GE(platform_answers::flushes, failing);
    EXPECT_EQ(status, Status::kRefused);
    EXPECT_EQ(folder.Read(), kOriginal);
    EXPECT_EQ(HostStat(folder.File()), mode);
    EXPECT_EQ(folder.EntryCount(), 1);
  }
}

}  // namespace
}  // namespace paxtrim
