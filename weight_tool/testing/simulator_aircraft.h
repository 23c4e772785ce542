// A saved Aircraft.cfg read the way the simulator loads it, and the balance it computes of it: every
// station_load as weight, longitudinal (forward +), lateral (right +), vertical (up +) and name, in
// feet from the datum; the empty weight at empty_weight_CG_position; numbers as atof takes them.
// What the tests expect of the aircraft comes from here, never from the tool's own table.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "ini_read_back.h"
#include "test_folder.h"
#endif

namespace paxtrim::simulator {

// Under Windows the platform's own reader; elsewhere ours, which is held to it on Windows. Null
// where the key is missing.
inline std::optional<std::string> Read(const std::string& path, const char* section, const std::string& key) {
#ifdef _WIN32
  char value[2048] = "";
  const char kMissing[] = "\x01missing";
  GetPrivateProfileStringA(section, key.c_str(), kMissing, value, sizeof value, path.c_str());
  if (std::string(value) == kMissing) return std::nullopt;
  return std::string(value);
#else
  return ReadValue(IniText(TestFolder::ReadFile(path)), section, key);
#endif
}

inline std::vector<std::string> Fields(const std::string& value) {
  std::vector<std::string> fields;
  std::stringstream in(value);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

inline std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A number where the text starts with one, as the simulator's atof finds it.
inline std::optional<double> Number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  return value;
}

struct Position {
  double longitudinal = 0, lateral = 0, vertical = 0;
};

struct Station {
  double weight = 0;
  Position at;
};

struct LoadedAircraft {
  std::optional<double> emptyWeight;
  std::optional<double> maxGrossWeight;
  std::optional<double> emptyLongitudinal, emptyLateral;
  std::optional<int> fuelType;
  std::map<std::string, Station> stations;  // by the name the file gives
};

inline LoadedAircraft LoadedFrom(const std::string& path) {
  LoadedAircraft aircraft;
  const auto number = [&](const char* section, const char* key) -> std::optional<double> {
    const auto value = Read(path, section, key);
    return value ? Number(*value) : std::nullopt;
  };
  aircraft.emptyWeight = number("weight_and_balance", "empty_weight");
  aircraft.maxGrossWeight = number("weight_and_balance", "max_gross_weight");
  if (const auto centre = Read(path, "weight_and_balance", "empty_weight_CG_position")) {
    const auto fields = Fields(*centre);
    if (fields.size() >= 1) aircraft.emptyLongitudinal = Number(fields[0]);
    if (fields.size() >= 2) aircraft.emptyLateral = Number(fields[1]);
  }
  if (const auto fuel = number("fuel", "fuel_type")) aircraft.fuelType = static_cast<int>(*fuel);
  for (int i = 0;; ++i) {
    const auto fields = Fields(Read(path, "weight_and_balance", "station_load." + std::to_string(i)).value_or(""));
    if (fields.size() != 5) break;
    aircraft.stations[Trimmed(fields[4])] = {
        std::atof(fields[0].c_str()),
        {std::atof(fields[1].c_str()), std::atof(fields[2].c_str()), std::atof(fields[3].c_str())}};
  }
  return aircraft;
}

inline double Payload(const LoadedAircraft& aircraft) {
  double payload = 0;
  for (const auto& [name, station] : aircraft.stations) payload += station.weight;
  return payload;
}

// Empty weight at its centre of gravity plus every station at its place; a missing offset of the
// empty aircraft counts as 0.
inline Position CentreOfGravity(const LoadedAircraft& aircraft) {
  const double empty = aircraft.emptyWeight.value_or(0);
  double weight = empty;
  Position moment{empty * aircraft.emptyLongitudinal.value_or(0), empty * aircraft.emptyLateral.value_or(0), 0};
  for (const auto& [name, station] : aircraft.stations) {
    weight += station.weight;
    moment.longitudinal += station.weight * station.at.longitudinal;
    moment.lateral += station.weight * station.at.lateral;
    moment.vertical += station.weight * station.at.vertical;
  }
  return {moment.longitudinal / weight, moment.lateral / weight, moment.vertical / weight};
}

}  // namespace paxtrim::simulator
