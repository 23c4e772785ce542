// What stands at the tool's own names: a save file that takes a missing file's place, one that is
// not the tool's and stays, one another save holds, a save that died, finished at the next start.
#include <gtest/gtest.h>

#include "aircraft_file_cases.h"
#include "save_in_progress.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

const char kSaveFile[] = "Aircraft.cfg.paxtrim-save";

// A link's target in another test folder, as the link's folder reaches it.
std::string Relative(const fs::path& target, const TestFolder& from) {
  return fs::relative(target, from.Path()).generic_string();
}

bool ReadOnly(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Where the file is missing, only a whole save file that is plainly the one beside it takes its
// place; anything else stays as it is, no file is made of it, and a save names it.
TEST(LoadAircraftFile, PutsOnlyAWholeSaveFileInTheMissingFilesPlace) {
  const std::string whole = WholeSave();
  // clang-format off
  const struct {
    const char* name;
    std::string bytes;
    bool taken;
  } cases[] = {
      {"whole", whole, true},
      {"empty", "", false},
      {"cut short", whole.substr(0, whole.size() / 2), false},
      {"cut before its last weight", whole.substr(0, whole.rfind("pweight16")), false},
      {"noise", std::string(3000, '\x9c'), false},
      {"the tool's section alone", "[ORVEX Weight Tool]\r\npweight1=170\r\n", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    folder.Write(c.bytes, kSaveFile);
    const std::string path = ConfigPath(folder.Dir());
    EXPECT_EQ(LoadStationWeights(path), c.taken ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.EntryCount(), 1);
    if (c.taken) {
      EXPECT_EQ(folder.Read(), whole);
      continue;
    }
    EXPECT_EQ(folder.Read(kSaveFile), c.bytes);
    EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kStrandedSaveFile);
    EXPECT_EQ(AircraftFile(path).StrandedSaveFile(), path + ".paxtrim-save");
    EXPECT_EQ(folder.Read(kSaveFile), c.bytes);
    EXPECT_FALSE(fs::exists(folder.File()));
  }
}

// A whole save file that is a link, or a second name of another file, is not the save file.
TEST(LoadAircraftFile, NeverTakesASaveFileThatIsALinkOrASecondName) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    TestFolder folder, elsewhere;
    elsewhere.Write(WholeSave(), "kept.cfg");
    if (symbolic) {
      ASSERT_TRUE(MakeSymbolicLink(Relative(elsewhere.File("kept.cfg"), folder), folder.File(kSaveFile)));
    } else {
      fs::create_hard_link(elsewhere.File("kept.cfg"), folder.File(kSaveFile));
    }
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
    EXPECT_FALSE(fs::exists(folder.File()));
    EXPECT_EQ(elsewhere.Read("kept.cfg"), WholeSave());
  }
}

// What a save that died, or something else, left at the tool's names beside an existing file:
// removed only where it is a plain file with one name that nothing holds, else left as it is.
struct LeftoverCase {
  const char* name;
  void (*arrange)(const TestFolder& folder, const TestFolder& elsewhere);
  const char* stays;  // a name that must hold the same bytes afterwards, in the folder or elsewhere
  bool staysElsewhere;
};

// clang-format off
const LeftoverCase kLeftovers[] = {
    {"a save file cut short", [](const TestFolder& f, const TestFolder&) { f.Write(std::string(100000, 'x'), kSaveFile); },
     nullptr, false},
    {"a read-only save file",
     [](const TestFolder& f, const TestFolder&) {
       f.Write("left", kSaveFile);
       MakeReadOnly(f.File(kSaveFile));
     },
     kSaveFile, false},
    {"the save file as a link to a read-only file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       MakeReadOnly(e.File("victim.cfg"));
       ASSERT_TRUE(MakeSymbolicLink(Relative(e.File("victim.cfg"), f), f.File(kSaveFile)));
     },
     "victim.cfg", true},
    {"the save file as a second name of a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       fs::create_hard_link(e.File("victim.cfg"), f.File(kSaveFile));
     },
     "victim.cfg", true},
    {"the save file as a second name of the file itself",
     [](const TestFolder& f, const TestFolder&) { fs::create_hard_link(f.File(), f.File(kSaveFile)); }, kSaveFile,
     false},
    {"the keep name as a link to a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       ASSERT_TRUE(MakeSymbolicLink(Relative(e.File("victim.cfg"), f), f.File(kKeepName)));
     },
     "victim.cfg", true},
    {"the keep name as a second name of a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       fs::create_hard_link(e.File("victim.cfg"), f.File(kKeepName));
     },
     "victim.cfg", true},
    {"a folder at the save file's name",
     [](const TestFolder& f, const TestFolder&) { fs::create_directory(f.File(kSaveFile)); }, nullptr, false},
};
// clang-format on

TEST(SaveAircraftFile, TouchesNothingAtItsNamesThatIsNotItsOwn) {
  for (const LeftoverCase& c : kLeftovers) {
    SCOPED_TRACE(c.name);
    TestFolder folder, elsewhere;
    folder.Write(kOriginal);
    c.arrange(folder, elsewhere);
    const TestFolder& keeper = c.staysElsewhere ? elsewhere : folder;
    const std::string kept = c.stays ? keeper.Read(c.stays) : "";
    const bool readOnly = c.stays && ReadOnly(keeper.File(c.stays));
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
    if (c.stays) {
      EXPECT_EQ(keeper.Read(c.stays), kept);
      EXPECT_EQ(ReadOnly(keeper.File(c.stays)), readOnly);
    } else if (!fs::is_directory(folder.File(kSaveFile))) {
      EXPECT_FALSE(fs::exists(folder.File(kSaveFile)));
    }
    // A second save leaves nothing of its own either.
    const int entries = folder.EntryCount();
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_LE(folder.EntryCount(), entries);
  }
}

#ifdef _WIN32
// A save that died with the old file under its second name: the next start gives it back its name
// with the newest bytes, so that the file keeps what it had; one that died just after making the
// second name leaves only that name, which goes.
TEST(LoadAircraftFile, FinishesASaveThatDiedWhileTheOldFileWasUnderItsSecondName) {
  for (const bool renamed : {true, false}) {
    SCOPED_TRACE(renamed ? "new file in place" : "second name only");
    TestFolder folder;
    const std::string newest = WholeSave();
    folder.Write(renamed ? newest : kOriginal);
    if (renamed) {
      folder.Write(std::string(kOriginal).substr(0, 40), kKeepName);  // the old file, cut mid-rewrite
      ASSERT_TRUE(SetFileAttributesW(folder.File(kKeepName).wstring().c_str(), FILE_ATTRIBUTE_HIDDEN));
    } else {
      ASSERT_TRUE(CreateHardLinkW(folder.File(kKeepName).wstring().c_str(), folder.File().wstring().c_str(), nullptr));
    }
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), renamed ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(folder.Read(), renamed ? newest : kOriginal);
    // The old file's self: the attribute it had comes back with it.
    EXPECT_EQ((GetFileAttributesW(folder.File().wstring().c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0, renamed);
  }
}
#endif

// A save file another save holds is that save's, whether or not the target is there yet.
TEST(SaveAircraftFile, LeavesASaveFileThatAnotherSaveHolds) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists);
    TestFolder folder;
    if (targetExists) folder.Write(kOriginal);
    const std::string partial = "[weight_and_balance]\r\nstation_lo";
    folder.Write(partial, kSaveFile);
    const std::string path = ConfigPath(folder.Dir());
    {
      SaveInProgress other(folder.File(kSaveFile));
      ASSERT_TRUE(other.Held());
      EXPECT_EQ(LoadStationWeights(path), StationWeights{});
      // Where the file is missing, the save says where the last save is.
      EXPECT_EQ(Save(path, SomeWeights(), Tails()), targetExists ? Status::kRefused : Status::kStrandedSaveFile);
    }
    EXPECT_EQ(folder.Read(kSaveFile), partial);
    EXPECT_EQ(fs::exists(folder.File()), targetExists);
    if (targetExists) {
      EXPECT_EQ(folder.Read(), kOriginal);
    }
    EXPECT_EQ(folder.EntryCount(), targetExists ? 2 : 1);
  }
}

#ifdef _WIN32
// A save file whose name just passes MAX_PATH while the file's own does not, and one whose both
// do: found and taken either way, and the file saved after, under Windows' limit on plain paths.
TEST(LoadAircraftFile, TakesAWholeSaveFileWhoseNameIsNearMaxPath) {
  const PlainPathLimit limit;
  const std::string whole = WholeSave();
  for (std::size_t length = 233; length <= 248; ++length) {
    SCOPED_TRACE(length);
    TestFolder folder;
    const fs::path dir = LongFolder(folder, length);
    const std::string path = ConfigPath(dir.string());
    std::ofstream(fs::path(dir) / kSaveFile, std::ios::binary) << whole;
    EXPECT_EQ(LoadStationWeights(path), SomeWeights()) << path.size();
    EXPECT_EQ(TestFolder::ReadFile(fs::path(dir) / "Aircraft.cfg"), whole);
    EXPECT_EQ(Save(path, StationWeights{}, Tails()), Status::kDone);
    EXPECT_EQ(LoadStationWeights(path), StationWeights{});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
  }
}
#endif

}  // namespace
}  // namespace paxtrim
