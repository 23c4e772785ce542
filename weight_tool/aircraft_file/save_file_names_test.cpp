// The save file's fresh names beside Aircraft.cfg (".paxtrim-save.1" to ".9", taken where a
// leftover that is not the tool's stands at the first) are the save's own as much as the first:
// a leftover there that is ours goes, and one that another save holds stops this one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "aircraft_file.h"
#include "save_in_progress.h"
#include "test_folder.h"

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

TEST(SaveFileNames, ALeftoverOfOursAtAFreshNameGoesAndOneAnotherSaveHoldsStopsTheSave) {
  for (const char* name : {"Aircraft.cfg.paxtrim-save.1", "Aircraft.cfg.paxtrim-save.9"}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(name) + (held ? ", held by another save" : ", left by a save that died"));
      TestFolder folder;
      folder.Write(kOriginal);
      folder.Write("[weight_and_balance]\r\nstation_lo", name);
      {
        std::optional<SaveInProgress> other;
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
