#include "aircraft_config.h"

#include "config_file.h"
#include "form_texts.h"
#include "ini_file.h"

namespace paxtrim {
namespace {

std::string StationKey(int station) { return "station_load." + std::to_string(station); }
std::string WeightKey(int station) { return "pweight" + std::to_string(station + 1); }

}  // namespace

ConfigWriteError::ConfigWriteError(const std::string& path)
    : std::runtime_error(texts::kWriteErrorPrefix + path) {}

// At a drive root the directory already ends with a backslash; the doubled one is harmless.
std::string ConfigPath(const std::string& workingDirectory) {
  return workingDirectory + "\\" + texts::kConfigFileName;
}

StationWeights LoadStationWeights(const std::string& path) {
  ConfigFileContents contents = ReadConfigFile(path);
  const IniFile ini(std::move(contents.bytes));  // empty unless read
  StationWeights weights{};
  for (int i = 0; i < kStationCount; ++i) weights[i] = ini.ReadInteger(texts::kToolSection, WeightKey(i), 0);
  return weights;
}

void SaveStationWeights(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  ConfigFileContents contents = ReadConfigFile(path);
  // A file that exists but cannot be read cannot be kept intact.
  if (contents.status == ConfigFileContents::Status::kUnreadable) throw ConfigWriteError(path);
  IniFile ini(std::move(contents.bytes));
  for (int i = 0; i < kStationCount; ++i) {
    ini.WriteString(texts::kStationSection, StationKey(i), "\"" + std::to_string(weights[i]) + tails[i]);
    ini.WriteInteger(texts::kToolSection, WeightKey(i), weights[i]);
  }
  if (!ReplaceConfigFile(path, ini.Text())) throw ConfigWriteError(path);
}

}  // namespace paxtrim
