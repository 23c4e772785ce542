// The sample aircraft after a save, read the way the simulator loads it (simulator_aircraft.h).
// What is expected comes from the aircraft's cabin, not from the tool's table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance_readout_check.h"
#include "headless_form.h"
#include "simulator_aircraft.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

constexpr UtcTimeOfDay kNoon{12, 0, 0, 5};  // every seat clicked at it weighs 176 lb

using simulator::CentreOfGravity;
using simulator::LoadedAircraft;
using simulator::LoadedFrom;
using simulator::Position;

// The sample aircraft in a folder of its own, with what the user does to it, saved.
struct UserLoad {
  std::vector<int> seats;      // clicked, 0..11
  std::map<int, int> baggage;  // slider, position
};

LoadedAircraft Saved(const UserLoad& load) {
  TestFolder folder;
  folder.Write(TestFolder::ReadFile(PAXTRIM_SAMPLE_CFG));
  HeadlessWeightTool tool(folder.Dir(), kNoon);
  tool.Activate();
  for (int seat : load.seats) tool.ClickSeat(seat);
  for (const auto& [slider, position] : load.baggage) tool.MoveSlider(slider, position);
  tool.PressSaveAndExit();
  EXPECT_TRUE(tool.desktop.closed);
  return LoadedFrom(folder.File().string());
}

constexpr int kNose = 0, kRear = 1, kRightWing = 3;

const char* const kLeft[] = {"Pilot",        "Passenger 01", "Passenger 03",       "Passenger 05",
                             "Passenger 07", "Passenger 09", "Baggage area l wing"};
const char* const kRight[] = {"Copilot",      "Passenger 02", "Passenger 04",       "Passenger 06",
                              "Passenger 08", "Passenger 10", "Baggage area r wing"};

TEST(LoadedAircraft, StationsSitWhereTheCabinHasThem) {
  const LoadedAircraft aircraft = Saved({});
  ASSERT_EQ(aircraft.stations.size(), 16u);
  const auto at = [&](const std::string& name) {
    EXPECT_EQ(aircraft.stations.count(name), 1u) << name;
    return aircraft.stations.count(name) ? aircraft.stations.at(name).at : Position{};
  };

  // Cockpit, then the five rows front to back; the nose locker ahead of all, the rear one behind.
  const char* const rows[][2] = {{"Pilot", "Copilot"},
                                 {"Passenger 01", "Passenger 02"},
                                 {"Passenger 03", "Passenger 04"},
                                 {"Passenger 05", "Passenger 06"},
                                 {"Passenger 07", "Passenger 08"},
                                 {"Passenger 09", "Passenger 10"}};
  for (std::size_t row = 1; row < std::size(rows); ++row)
    EXPECT_LT(at(rows[row][0]).longitudinal, at(rows[row - 1][0]).longitudinal) << rows[row][0];
  for (const auto& [name, station] : aircraft.stations) {
    if (name != "Baggage area nose") {
      EXPECT_LT(station.at.longitudinal, at("Baggage area nose").longitudinal) << name;
    }
    if (name != "Baggage area rear") {
      EXPECT_GT(station.at.longitudinal, at("Baggage area rear").longitudinal) << name;
    }
    EXPECT_LT(std::fabs(station.at.vertical), 3.0) << name;
  }

  // Left at negative lateral, each right station its mirror image.
  for (std::size_t i = 0; i < std::size(kLeft); ++i) {
    EXPECT_LT(at(kLeft[i]).lateral, 0) << kLeft[i];
    EXPECT_DOUBLE_EQ(at(kRight[i]).lateral, -at(kLeft[i]).lateral) << kRight[i];
    EXPECT_DOUBLE_EQ(at(kRight[i]).longitudinal, at(kLeft[i]).longitudinal) << kRight[i];
  }
  EXPECT_EQ(at("Baggage area nose").lateral, 0);
  EXPECT_EQ(at("Baggage area rear").lateral, 0);
}

TEST(LoadedAircraft, CentreOfGravityMovesAsTheLoadDoes) {
  // The sample stores the pilot and 40 lb in the nose.
  const Position stored = CentreOfGravity(Saved({}));
  // clang-format off
  const struct {
    const char* what;
    UserLoad load;
    int direction;  // +1 forward, -1 aft
  } cases[] = {
      {"rear baggage", {{}, {{kRear, 400}}}, -1},
      {"the two rear rows", {{8, 9, 10, 11}, {}}, -1},
      {"six rear passengers and rear baggage", {{6, 7, 8, 9, 10, 11}, {{kRear, 400}}}, -1},
      {"nose baggage", {{}, {{kNose, 400}}}, +1},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Position loaded = CentreOfGravity(Saved(c.load));
    EXPECT_GT(c.direction * (loaded.longitudinal - stored.longitudinal), 0.05)
        << c.what << ": " << stored.longitudinal << " ft -> " << loaded.longitudinal << " ft";
  }

  // The pilot alone sits left of the centreline; with every seat taken by people of one weight the
  // cabin balances.
  EXPECT_LT(stored.lateral, -0.01);
  const Position full = CentreOfGravity(Saved({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}}));
  EXPECT_LT(std::fabs(full.lateral), 0.01) << full.lateral;
}

// A line of the sample replaced, or left out where `to` is empty.
struct LineChange {
  const char* from;
  const char* to;
};

std::string Changed(std::string text, const std::vector<LineChange>& changes) {
  for (const LineChange& change : changes) {
    const std::size_t at = text.find(change.from);
    EXPECT_NE(at, std::string::npos) << change.from;
    if (at == std::string::npos) continue;
    const std::size_t end = text.find('\n', at);
    text.replace(at, end - at + 1, *change.to ? std::string(change.to) + "\n" : "");
  }
  return text;
}

void ExpectMarkAt(const std::optional<CabinPoint>& mark, double longitudinal, double lateral, const char* what) {
  ASSERT_TRUE(mark) << what;
  EXPECT_NEAR(mark->longitudinal, longitudinal, 1e-9) << what;
  EXPECT_NEAR(mark->lateral, lateral, 1e-9) << what;
}

// What the window shows of the balance, once loaded and after the user's load, against what the
// simulator computes of the file saved right after.
TEST(BalanceReadout, ShowsTheBalanceTheSimulatorComputesOfTheSavedFile) {
  const LineChange noCentre = {"empty_weight_CG_position", ""};
  // clang-format off
  const struct {
    const char* what;
    std::vector<LineChange> file;
    UserLoad load;
  } cases[] = {
      {"the sample as stored", {}, {}},
      {"a heavy aft cabin", {}, {{6, 7, 8, 9, 10, 11}, {{kRear, 400}}}},
      {"the nose alone", {}, {{0}, {{kNose, 400}}}},
      {"every seat taken, balanced across", {}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}}},
      {"the right wing locker", {}, {{}, {{kRightWing, 400}}}},
      {"no empty_weight_CG_position", {noCentre}, {{6, 7}, {}}},
      {"only its longitudinal", {{"empty_weight_CG_position", "empty_weight_CG_position = -1.80"}}, {}},
      {"no max_gross_weight", {{"max_gross_weight", ""}}, {}},
      {"max_gross_weight below the weight", {{"max_gross_weight", "max_gross_weight = 6000"}}, {}},
      {"a fraction of a pound above the maximum",
       {{"empty_weight =", "empty_weight = 8850.4"}, {"max_gross_weight", "max_gross_weight = 9060"}}, {}},
      {"jet fuel", {{"fuel_type", "fuel_type = 2 // Jet A"}}, {{2, 3}, {}}},
      {"no fuel_type", {{"fuel_type", ""}}, {}},
      {"an unknown fuel_type", {{"fuel_type", "fuel_type = 7"}}, {}},
      {"comments and blanks",
       {{"empty_weight =", "empty_weight =   6340.5   // weighed 2019, lbs"},
        {"max_gross_weight", "max_gross_weight=9850 ; MTOW"},
        {"empty_weight_CG_position", "empty_weight_CG_position =  -1.80 ,  0.05 ,0.0   // measured"},
        {"fuel_type", "\tfuel_type\t=\t2\t; jet"}},
       {{4, 5}, {}}},
      {"an empty weight that is no number", {{"empty_weight =", "empty_weight = heavy"}}, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder folder;
    folder.Write(Changed(TestFolder::ReadFile(PAXTRIM_SAMPLE_CFG), c.file));
    HeadlessWeightTool tool(folder.Dir(), kNoon);
    tool.Activate();
    for (int seat : c.load.seats) tool.ClickSeat(seat);
    for (const auto& [slider, position] : c.load.baggage) tool.MoveSlider(slider, position);
    const simulator::Readout shown = {tool.balance[0].caption, tool.balance[1].caption, tool.balance[2].caption,
                                      tool.balance[3].caption};
    const std::optional<CabinPoint> mark = tool.centreMark.at, emptyMark = tool.emptyCentreMark.at;
    tool.PressSaveAndExit();
    ASSERT_TRUE(tool.desktop.closed);

    const LoadedAircraft aircraft = LoadedFrom(folder.File().string());
    ASSERT_EQ(aircraft.stations.size(), 16u);
    simulator::ExpectReadoutOf(aircraft, shown, c.what);
    if (aircraft.emptyWeight && aircraft.emptyLongitudinal && aircraft.emptyLateral) {
      const Position cg = CentreOfGravity(aircraft);
      ExpectMarkAt(mark, cg.longitudinal, cg.lateral, "the load's mark");
      ExpectMarkAt(emptyMark, *aircraft.emptyLongitudinal, *aircraft.emptyLateral, "the empty aircraft's mark");
    } else {
      EXPECT_FALSE(mark);
      EXPECT_FALSE(emptyMark);
    }
  }
}

// The figures for the note: the sample as stored, and with the rear cabin seated and 400 lb behind.
TEST(BalanceReadout, FollowsEverySeatAndSlider) {
  TestFolder folder;
  folder.Write(TestFolder::ReadFile(PAXTRIM_SAMPLE_CFG));
  HeadlessWeightTool tool(folder.Dir(), kNoon);
  tool.Activate();
  const auto texts = [&] {
    return tool.balance[0].caption + " | " + tool.balance[1].caption + " | " + tool.balance[2].caption + " | " +
           tool.balance[3].caption;
  };
  EXPECT_EQ(texts(),
            "Weight before fuel:  6,550 lbs = 2,970 kg | CG:  1.51 ft aft of the datum | "
            "CG:  0.03 ft left of the centreline | Fuel that still fits:  3,300 lbs = 550 US gal");
  std::string before = texts();
  double aftmost = tool.centreMark.at->longitudinal;
  for (int seat = 6; seat < 12; ++seat) {
    tool.ClickSeat(seat);
    EXPECT_NE(texts(), before) << "seat " << seat;
    EXPECT_LT(tool.centreMark.at->longitudinal, aftmost) << "seat " << seat;
    before = texts();
    aftmost = tool.centreMark.at->longitudinal;
  }
  tool.MoveSlider(kRear, 400);
  EXPECT_LT(tool.centreMark.at->longitudinal, aftmost);
  std::printf("aft cabin (six seats at 176 lb, 400 lb rear): %s\n", texts().c_str());
}

}  // namespace
}  // namespace paxtrim
