// The file by the way its path leads: through links, in folders named outside the code page,
// beside a name of another case, past MAX_PATH.
#include <gtest/gtest.h>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

TEST(SaveAircraftFile, WritesThroughASymbolicLinkAndKeepsIt) {
  for (const bool targetExists : {true, false}) {
    TestFolder folder;
    fs::create_directory(folder.Path() / "real");
    folder.Write(kOriginal, "real/Aircraft.cfg");
    ASSERT_TRUE(MakeSymbolicLink("real/Aircraft.cfg", folder.File()));
    if (!targetExists) fs::remove(folder.File("real/Aircraft.cfg"));
    // The save edits an existing file only; Wine shows no link that leads nowhere.
    if (!targetExists) {
#ifdef _WIN32
      EXPECT_FALSE(AircraftFile(ConfigPath(folder.Dir())).Exists());
      EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kMissing);
#else
      EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kUnreadable);
#endif
      EXPECT_FALSE(fs::exists(folder.File("real/Aircraft.cfg")));
      continue;
    }
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    const std::string real = folder.Read("real/Aircraft.cfg");
    EXPECT_EQ(real.rfind("// sample\r\n", 0), 0u);
    EXPECT_EQ(LoadStationWeights(ConfigPath((folder.Path() / "real").string())), SomeWeights());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "real"), {}), 1);
    EXPECT_EQ(folder.EntryCount(), 2);
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(folder.File()));
#endif
  }
}

TEST(SaveAircraftFile, WorksInAFolderNamedOutsideTheAnsiCodePage) {
  TestFolder folder;
  const std::string name = "uni-\xE9\xA3\x9B\xE8\xA1\x8C\xE6\xA9\x9F";  // UTF-8
  const fs::path sub = folder.Path() / fs::u8path(name);
  fs::create_directory(sub);
  std::ofstream(sub / "Aircraft.cfg", std::ios::binary) << "[ORVEX Weight Tool]\r\npweight1=170\r\n";
  const std::string path = ConfigPath(folder.Dir() + "\\" + name);
  EXPECT_EQ(LoadStationWeights(path)[0], 170);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  MakeReadOnly(sub / "Aircraft.cfg");
  EXPECT_EQ(Save(path, StationWeights{}, Tails()), Status::kRefused);
}

// On a case-sensitive file system (the host's, under Wine) both names can be there.
TEST(SaveAircraftFile, ReplacesTheFileOfItsExactNameBesideOneOfAnotherCase) {
  TestFolder folder;
  folder.Write(std::string(kOriginal) + "[ORVEX Weight Tool]\r\npweight1=170\r\n");
  const std::string other = "[ORVEX Weight Tool]\r\npweight1=99\r\n";
#ifdef _WIN32
  folder.Write(other, "other.cfg");
  const std::string hostDir = HostName(folder.Path());
  ASSERT_TRUE(HostShell("mv '" + hostDir + "/other.cfg' '" + hostDir + "/aircraft.cfg'"));
#else
  folder.Write(other, "aircraft.cfg");
#endif
  ASSERT_EQ(folder.EntryCount(), 2);
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(LoadStationWeights(path)[0], 170);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Aircraft.cfg", "aircraft.cfg"}));
  EXPECT_EQ(TestFolder::ReadFile(folder.Path() / "aircraft.cfg"), other);
}

// The tool edits a file that is there; a long path's file is made by the calls that take one.
void CreateEmptyFile(const std::string& path) {
#ifdef _WIN32
  HANDLE file =
      CreateFileW((L"\\\\?\\" + fs::path(path).wstring()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
#else
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  std::FILE* file = std::fopen(native.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
#endif
}

TEST(SaveAircraftFile, WorksWhereThePathIsLongerThanMaxPath) {
#ifdef _WIN32
  const PlainPathLimit limit;
#endif
  TestFolder folder;
  const fs::path dir = LongFolder(folder, 250);
  const std::string path = ConfigPath(dir.string());
  ASSERT_GT(path.size(), 260u);
  CreateEmptyFile(path);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  StationWeights changed = SomeWeights();
  changed[1] = 180;
  EXPECT_EQ(Save(path, changed, Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), changed);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

// A link at the file's name into a folder that is not there: nothing to read, and a save makes
// neither the folder nor the file.
TEST(SaveAircraftFile, MakesNoFolderBehindALinkThatLeadsNowhere) {
  TestFolder folder;
#ifdef _WIN32
  // Made by the host's own ln: a link that leads nowhere is not seen under Wine.
  ASSERT_TRUE(HostShell("ln -s gone/Aircraft.cfg '" + HostName(folder.File()) + "'"));
#else
  fs::create_symlink("gone/Aircraft.cfg", folder.File());
#endif
  const std::string path = ConfigPath(folder.Dir());
  const AircraftFile::Loaded loaded = AircraftFile(path).Load();
  EXPECT_EQ(loaded.weights, StationWeights{});
  EXPECT_NE(loaded.status, Status::kDone);
  EXPECT_NE(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_FALSE(fs::exists(folder.Path() / "gone"));
}

}  // namespace
}  // namespace paxtrim
