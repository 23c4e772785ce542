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

ConfigWriteError::ConfigWriteError(const std::string& path, const std::string& saveFile)
    : std::runtime_error(texts::kMoveErrorPrefix + saveFile + texts::kMoveErrorMiddle + path) {}

// At a drive root the directory already ends with a backslash; the doubled one is harmless.
std::string ConfigPath(const std::string& workingDirectory) {
  return workingDirectory + "\\" + texts::kConfigFileName;
}

// A file that cannot be read, whatever the reason (memory too), reads as no file.
StationWeights LoadStationWeights(const std::string& path) {
  StationWeights weights{};
  try {
    RecoverConfigFile(path);
    ConfigFileContents contents = ReadConfigFile(path);
    const IniFile ini(std::move(contents.bytes));  // empty unless read
    for (int i = 0; i < kStationCount; ++i) weights[i] = ini.ReadInteger(texts::kToolSection, WeightKey(i), 0);
  } catch (const std::exception&) {
    weights = {};
  }
  return weights;
}

namespace {

bool TrySave(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  RecoverConfigFile(path);
  ConfigFileContents contents = ReadConfigFile(path);
  // A file that exists but cannot be read cannot be kept intact.
  if (contents.status == ConfigFileContents::Status::kUnreadable) return false;
  IniFile ini(std::move(contents.bytes));
  if (!ini.Editable()) return false;
  for (int i = 0; i < kStationCount; ++i) {
    ini.WriteString(texts::kStationSection, StationKey(i), "\"" + std::to_string(weights[i]) + tails[i]);
    ini.WriteInteger(texts::kToolSection, WeightKey(i), weights[i]);
  }
  return ReplaceConfigFile(path, ini.Pieces());
}

}  // namespace

// Every failure, memory and size included, is the tool's own error and leaves the file as it was.
void SaveStationWeights(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  bool saved = false;
  try {
    saved = TrySave(path, weights, tails);
  } catch (const std::exception&) {
    saved = false;
  }
  if (saved) return;
  const std::string stranded = StrandedSaveFile(path);
  if (!stranded.empty()) throw ConfigWriteError(path, stranded);
  throw ConfigWriteError(path);
}

}  // namespace paxtrim
