// What the file keeps through a save: its attributes, access list and the host's mode and owner,
// with a second name elsewhere too.
#include <gtest/gtest.h>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

#ifdef _WIN32
TEST(SaveAircraftFile, KeepsTheFilesAttributesAndSecurity) {
  // One list that lets everyone read and one that does not: whatever a new file would get by
  // default, one of the two differs from it.
  for (const wchar_t* list : {L"D:P(A;;FA;;;BA)(A;;FR;;;WD)", L"D:P(A;;FA;;;BA)"}) {
    SCOPED_TRACE(testing::Message() << list);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::wstring file = folder.File().wstring();
    SetAccessList(file, list);
    const std::wstring security = SecurityText(file);
    ASSERT_NE(security, L"?");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(SecurityText(file), security);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
  }
}

// With a second name elsewhere the old file is left whole to it, and the new one is given the
// old one's attributes.
TEST(SaveAircraftFile, AFileWithASecondNameKeepsItsAttributes) {
  TestFolder folder;
  TestFolder elsewhere;
  folder.Write(kOriginal);
  fs::create_hard_link(folder.File(), elsewhere.File());
  const std::wstring file = folder.File().wstring();
  constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), kMarks | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_EQ(GetFileAttributesW(file.c_str()) & kMarks, kMarks);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(GetFileAttributesW(file.c_str()) & kMarks, kMarks);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
  EXPECT_EQ(elsewhere.Read(), kOriginal);
}
#endif

// Sets the host's mode, and an owner other than the saver's where the saver may (as root).
void SetHostModeAndOwner(const fs::path& file, const char* mode) {
#ifdef _WIN32
  ASSERT_TRUE(HostShell("chmod " + std::string(mode) + " '" + HostName(file) + "'; chown 65534:65534 '" +
                        HostName(file) + "' 2>/dev/null"));
#else
  ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8))), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
#endif
}

TEST(SaveAircraftFile, KeepsTheFilesHostModeAndOwner) {
  for (const char* mode : {"600", "640", "644"}) {
    SCOPED_TRACE(mode);
    TestFolder folder;
    folder.Write(kOriginal);
    SetHostModeAndOwner(folder.File(), mode);
    const std::string before = HostStat(folder.File());
    ASSERT_EQ(before.rfind(std::string(mode) + " ", 0), 0u) << before;
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_EQ(HostStat(folder.File()), before);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
    EXPECT_EQ(folder.EntryCount(), 1);
  }
}

#ifdef _WIN32
// With a second name elsewhere the new file takes the old one's place and its access list, read
// back, where Windows gives it; under Wine, where a copied list would set the host's mode, it
// keeps what a new file gets.
TEST(SaveAircraftFile, AFileWithASecondNameGivesTheNewOneItsAccessListOnWindows) {
  for (const wchar_t* list : {L"D:P(A;;FA;;;BA)(A;;FR;;;WD)", L"D:P(A;;FA;;;BA)"}) {
    for (const bool windows : {true, false}) {
      SCOPED_TRACE(testing::Message() << list << (windows ? " on Windows" : " under Wine"));
      TestFolder folder, elsewhere;
      folder.Write(kOriginal);
      fs::create_hard_link(folder.File(), elsewhere.File());
      const std::wstring file = folder.File().wstring();
      SetAccessList(file, list);
      const std::wstring security = SecurityText(file);
      folder.Write("", "new.cfg");
      const std::string newFileMode = HostStat(folder.File("new.cfg"));
      fs::remove(folder.File("new.cfg"));
      platform_answers::asWindows = windows;
      const Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
      platform_answers::asWindows = false;
      EXPECT_EQ(status, Status::kDone);
      EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
      EXPECT_EQ(elsewhere.Read(), kOriginal);
      if (windows) {
        EXPECT_EQ(SecurityText(file), security);
      } else {
        EXPECT_EQ(HostStat(folder.File()), newFileMode);
      }
    }
  }
}
#endif

}  // namespace
}  // namespace paxtrim
