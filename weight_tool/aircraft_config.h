// The weight tool's exchange with Aircraft.cfg: its own section read at start, the stations
// and its own section written on save.
#pragma once

#include <stdexcept>
#include <string>

#include "config_file.h"
#include "overweight.h"
#include "station_table.h"

namespace paxtrim {

class ConfigWriteError : public std::runtime_error {
 public:
  explicit ConfigWriteError(const std::string& path);
  // The save file that could not be put in the file's place.
  ConfigWriteError(const std::string& path, const std::string& saveFile);
};

// The file to save to is not there (and no save file of it either).
class ConfigMissingError : public std::runtime_error {
 public:
  explicit ConfigMissingError(const std::string& path);
};

std::string ConfigPath(const std::string& workingDirectory);

// The working folder's Aircraft.cfg if there is one, else the one in the program's folder (left
// out when empty) if there is one there, else the working folder's, which is missing.
std::string FindConfigPath(const std::string& workingDirectory, const std::string& programDirectory);

struct StationWeightsRead {
  StationWeights weights{};
  ConfigFileContents::Status status = ConfigFileContents::Status::kMissing;
  AircraftLimits limits;
};

// As LoadStationWeights, and whether the file was read; a file another program holds is tried
// again for a moment.
StationWeightsRead ReadStationWeights(const std::string& path);

// pweight1..pweight16; 0 for whatever is missing or not a number.
StationWeights LoadStationWeights(const std::string& path);

// Never creates the file. All-or-nothing: either every station and weight is in the file, or the file is as it was
// and ConfigMissingError (no file) or ConfigWriteError is thrown.
void SaveStationWeights(const std::string& path, const StationWeights& weights, const StationTails& tails);

}  // namespace paxtrim
