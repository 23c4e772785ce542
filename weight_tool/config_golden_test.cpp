// The full save on real aircraft files, against reviewed before/after copies.
#include <gtest/gtest.h>

#include "aircraft_config.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

namespace fs = std::filesystem;

TEST(SaveOnRealFiles, ChangesOnlyTheStationsAndTheToolSection) {
  // Checked first, so that an absent folder ends the test with the message below instead of a row
  // of file mismatches.
  ASSERT_TRUE(fs::is_directory(PAXTRIM_FIXTURES_DIR))
      << "The real aircraft files are missing: there is no folder " << fs::path(PAXTRIM_FIXTURES_DIR).lexically_normal()
      << " (the shared folder beside the repository holds them).";
  const struct {
    fs::path before;
    const char* after;
    StationWeights stored;
  } cases[] = {
      {fs::path(PAXTRIM_FIXTURES_DIR) / "caravan-fsx.cfg", "caravan-fsx.after.cfg", {}},
      {fs::path(PAXTRIM_FIXTURES_DIR) / "jodel-fsx.cfg", "jodel-fsx.after.cfg", {}},
      {fs::path(PAXTRIM_SAMPLE_DIR) / "Aircraft.cfg", "sample.after.cfg", {170, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}},
  };
  // One weight for each station, seats at 0 to 11 and baggage at 12 to 15. The -5 and the 1000
  // must come back as they are, since the save neither clamps nor drops them.
  const StationWeights weights{170, 185, -5, 0, 199, 0, 0, 0, 0, 0, 0, 1000, 400, 25, 0, 120};
  StationTails tails;
  InitStationTable(tails);
  for (const auto& c : cases) {
    TestFolder folder;
    const std::string before = TestFolder::ReadFile(c.before);
    ASSERT_FALSE(before.empty()) << c.before;
    folder.Write(before);
    const std::string path = ConfigPath(folder.Dir());
    // Checks the reading before anything is written; {} expects zero at every station, and the
    // sample 170 at station 0 and 40 at station 12.
    EXPECT_EQ(LoadStationWeights(path), c.stored) << c.after;

    SaveStationWeights(path, weights, tails);
    // Compares the whole text, so a changed byte outside the stations and the tool section fails
    // too.
    EXPECT_EQ(folder.Read(), TestFolder::ReadFile(fs::path(PAXTRIM_TESTDATA_DIR) / c.after)) << c.after;
    EXPECT_EQ(LoadStationWeights(path), weights) << c.after;

    // Saving the same weights again changes nothing.
    SaveStationWeights(path, weights, tails);
    EXPECT_EQ(folder.Read(), TestFolder::ReadFile(fs::path(PAXTRIM_TESTDATA_DIR) / c.after)) << c.after;
  }
}

}  // namespace
}  // namespace paxtrim
