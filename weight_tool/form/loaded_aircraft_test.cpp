// The sample aircraft after a save, read the way the simulator loads it: every station_load as
// weight, longitudinal (forward +), lateral (right +), vertical (up +) and name, in feet from the
// datum. What is expected comes from the aircraft's cabin, not from the tool's table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "headless_form.h"
#include "test_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "ini_read_back.h"
#endif

namespace paxtrim {
namespace {

constexpr UtcTimeOfDay kNoon{12, 0, 0, 5};  // every seat clicked at it weighs 176 lb

// Under Wine the platform's own reader; elsewhere ours, which is held to it on Windows.
std::string ReadAsTheSimulator(const std::string& path, const char* section, const std::string& key) {
#ifdef _WIN32
  char value[2048] = "";
  GetPrivateProfileStringA(section, key.c_str(), "", value, sizeof value, path.c_str());
  return value;
#else
  return ReadValue(IniText(TestFolder::ReadFile(path)), section, key).value_or("");
#endif
}

std::vector<std::string> Fields(const std::string& value) {
  std::vector<std::string> fields;
  std::stringstream in(value);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Position {
  double longitudinal = 0, lateral = 0, vertical = 0;
};

struct Station {
  double weight = 0;
  Position at;
};

struct LoadedAircraft {
  double emptyWeight = 0;
  Position emptyCentre;
  std::map<std::string, Station> stations;  // by the name the file gives
};

LoadedAircraft LoadedFrom(const std::string& path) {
  LoadedAircraft aircraft;
  aircraft.emptyWeight = std::atof(ReadAsTheSimulator(path, "weight_and_balance", "empty_weight").c_str());
  const auto centre = Fields(ReadAsTheSimulator(path, "weight_and_balance", "empty_weight_CG_position"));
  if (centre.size() >= 3)
    aircraft.emptyCentre = {std::atof(centre[0].c_str()), std::atof(centre[1].c_str()), std::atof(centre[2].c_str())};
  for (int i = 0;; ++i) {
    const auto fields = Fields(ReadAsTheSimulator(path, "weight_and_balance", "station_load." + std::to_string(i)));
    if (fields.size() != 5) break;
    aircraft.stations[Trimmed(fields[4])] = {
        std::atof(fields[0].c_str()),
        {std::atof(fields[1].c_str()), std::atof(fields[2].c_str()), std::atof(fields[3].c_str())}};
  }
  return aircraft;
}

// Empty weight at its centre of gravity plus every station at its place.
Position CentreOfGravity(const LoadedAircraft& aircraft) {
  double weight = aircraft.emptyWeight;
  Position moment{aircraft.emptyWeight * aircraft.emptyCentre.longitudinal,
                  aircraft.emptyWeight * aircraft.emptyCentre.lateral,
                  aircraft.emptyWeight * aircraft.emptyCentre.vertical};
  for (const auto& [name, station] : aircraft.stations) {
    weight += station.weight;
    moment.longitudinal += station.weight * station.at.longitudinal;
    moment.lateral += station.weight * station.at.lateral;
    moment.vertical += station.weight * station.at.vertical;
  }
  return {moment.longitudinal / weight, moment.lateral / weight, moment.vertical / weight};
}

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

constexpr int kNose = 0, kRear = 1;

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

}  // namespace
}  // namespace paxtrim
