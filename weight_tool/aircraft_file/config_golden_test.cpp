// The full save on real aircraft files, against reviewed before/after copies.
#include <gtest/gtest.h>

#include <vector>

#include "aircraft_file.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

namespace fs = std::filesystem;

struct RealFile {
  fs::path before;
  const char* after;  // in the test data folder
  StationWeights stored;
};

// Loads what each file stores, saves the same weights twice, and compares with the reviewed copy.
void ExpectSavesAsReviewed(const std::vector<RealFile>& files) {
  const StationWeights weights{170, 185, -5, 0, 199, 0, 0, 0, 0, 0, 0, 1000, 400, 25, 0, 120};
  StationTails tails;
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
  for (const RealFile& file : files) {
    TestFolder folder;
    const std::string before = TestFolder::ReadFile(file.before);
    ASSERT_FALSE(before.empty()) << file.before;
    folder.Write(before);
    const std::string path = ConfigPath(folder.Dir());
    EXPECT_EQ(AircraftFile(path).Load().weights, file.stored) << file.after;

    EXPECT_EQ(AircraftFile(path).Save(weights, tails), AircraftFile::Status::kDone) << file.after;
    const std::string reviewed = TestFolder::ReadFile(fs::path(PAXTRIM_TESTDATA_DIR) / file.after);
    EXPECT_EQ(folder.Read(), reviewed) << file.after;
    EXPECT_EQ(AircraftFile(path).Load().weights, weights) << file.after;

    // Saving the same weights again changes nothing.
    EXPECT_EQ(AircraftFile(path).Save(weights, tails), AircraftFile::Status::kDone) << file.after;
    EXPECT_EQ(folder.Read(), reviewed) << file.after;
  }
}

// Files of this repository: a ten-seat utility aircraft (CRLF, Windows-1252 comment, blanks and
// trailing blanks, a duplicated section, 15 stations in a lower-case section) and a trainer
// (mixed line ends, ISO-8859-1, tabs around "=", 3 stations in a mixed-case section).
TEST(SaveOnRealFiles, ChangesOnlyTheStationsAndTheToolSection) {
  const fs::path own = fs::path(PAXTRIM_TESTDATA_DIR) / "aircraft";
  ExpectSavesAsReviewed({
      {own / "utility-crlf.cfg", "utility-crlf.after.cfg", {}},
      {own / "trainer-mixed.cfg", "trainer-mixed.after.cfg", {}},
      {fs::path(PAXTRIM_SAMPLE_DIR) / "Aircraft.cfg", "sample.after.cfg", {170, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}},
  });
}

// Two files of other aircraft add-ons, kept in a folder beside the repository when it is there.
TEST(SaveOnRealFiles, OtherAddOnsFilesBesideTheRepository) {
  const fs::path shared = PAXTRIM_FIXTURES_DIR;
  if (!fs::is_directory(shared))
    GTEST_SKIP() << "No folder " << shared.lexically_normal()
                 << " beside the repository: other add-ons' files not tried.";
  ExpectSavesAsReviewed({
      {shared / "caravan-fsx.cfg", "caravan-fsx.after.cfg", {}},
      {shared / "jodel-fsx.cfg", "jodel-fsx.after.cfg", {}},
  });
}

}  // namespace
}  // namespace paxtrim
