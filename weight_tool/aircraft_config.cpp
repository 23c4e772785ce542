#include "aircraft_config.h"

#include "config_file.h"
#include "config_file_probe.h"
#include "form_texts.h"
#include "ini_decimal.h"
#include "ini_file.h"
#include "ini_integer.h"

namespace paxtrim {
namespace {

std::string StationKey(int station) { return "station_load." + std::to_string(station); }
std::string WeightKey(int station) { return "pweight" + std::to_string(station + 1); }

}  // namespace

ConfigWriteError::ConfigWriteError(const std::string& path)
    : std::runtime_error(texts::kWriteErrorPrefix + path) {}

ConfigWriteError::ConfigWriteError(const std::string& path, const std::string& saveFile)
    : std::runtime_error(texts::kMoveErrorPrefix + saveFile + texts::kMoveErrorMiddle + path) {}

ConfigMissingError::ConfigMissingError(const std::string& path) : std::runtime_error(texts::kMissingErrorPrefix + path) {}

// At a drive root the directory already ends with a backslash; the doubled one is harmless.
std::string ConfigPath(const std::string& workingDirectory) {
  return workingDirectory + "\\" + texts::kConfigFileName;
}

namespace {

// Every station and every weight of the tool, as a save writes them: a save file that holds less
// is a save cut short, or no save of the tool's.
bool IsWholeSave(const std::string& bytes) {
  const IniText text(bytes);
  std::vector<std::string> stations, weights;
  for (int i = 0; i < kStationCount; ++i) {
    stations.push_back(StationKey(i));
    weights.push_back(WeightKey(i));
  }
  const auto all = [](const std::vector<std::optional<std::string>>& values) {
    for (const auto& value : values)
      if (!value) return false;
    return true;
  };
  return all(text.ReadValues(texts::kStationSection, {stations.begin(), stations.end()})) &&
         all(text.ReadValues(texts::kToolSection, {weights.begin(), weights.end()}));
}

// Before the file is read or saved, so that it is found where it belongs and whole.
void RecoverQuietly(const std::string& path) {
  try {
    RecoverConfigFile(path, IsWholeSave);
  } catch (const std::exception&) {
  }
}

}  // namespace

std::string FindConfigPath(const std::string& workingDirectory, const std::string& programDirectory) {
  const std::string working = ConfigPath(workingDirectory);
  RecoverQuietly(working);
  // A save file left there that could not take the file's place marks the aircraft's folder too.
  if (ConfigFileExists(working) || !StrandedSaveFile(working).empty() || programDirectory.empty()) return working;
  const std::string beside = ConfigPath(programDirectory);
  RecoverQuietly(beside);
  return ConfigFileExists(beside) ? beside : working;
}

namespace {

// Another program's save holds the file for a moment only.
constexpr int kBusyRetries = 40;

ConfigFileContents ReadWhenFree(const std::string& path) {
  ConfigFileContents contents = ReadConfigFile(path);
  for (int tries = 0; contents.status == ConfigFileContents::Status::kUnreadable && tries < kBusyRetries &&
                      ConfigFileHeldByAnother(path);
       ++tries) {
    PauseBeforeRetry();
    contents = ReadConfigFile(path);
  }
  return contents;
}

}  // namespace

// A file that cannot be read, whatever the reason (memory too), reads as no file.
StationWeightsRead ReadStationWeights(const std::string& path) {
  StationWeightsRead read;
  try {
    RecoverQuietly(path);
    ConfigFileContents contents = ReadWhenFree(path);
    read.status = contents.status;
    const IniText text(std::move(contents.bytes));  // empty unless read
    std::vector<std::string> keys;
    for (int i = 0; i < kStationCount; ++i) keys.push_back(WeightKey(i));
    const auto values = text.ReadValues(texts::kToolSection, {keys.begin(), keys.end()});
    for (int i = 0; i < kStationCount; ++i) read.weights[i] = ParseIniInteger(values[i].value_or("")).value_or(0);
    const auto limits = text.ReadValues(texts::kStationSection, {texts::kEmptyWeightKey, texts::kMaxGrossWeightKey});
    if (limits[0]) read.limits.emptyWeight = ParseIniDecimal(*limits[0]);
    if (limits[1]) read.limits.maxGrossWeight = ParseIniDecimal(*limits[1]);
  } catch (const std::exception&) {
    read = {};
    read.status = ConfigFileContents::Status::kUnreadable;
  }
  return read;
}

StationWeights LoadStationWeights(const std::string& path) { return ReadStationWeights(path).weights; }

namespace {

enum class SaveOutcome { kSaved, kMissing, kFailed };

SaveOutcome TrySave(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  RecoverQuietly(path);
  // The aircraft's file is edited, never made: a new one would be no aircraft's.
  if (!ConfigFileExists(path)) return SaveOutcome::kMissing;
  ConfigFileContents contents = ReadWhenFree(path);
  // A file that exists but cannot be read cannot be kept intact.
  if (contents.status == ConfigFileContents::Status::kUnreadable) return SaveOutcome::kFailed;
  IniFile ini(std::move(contents.bytes));
  if (!ini.Editable()) return SaveOutcome::kFailed;
  for (int i = 0; i < kStationCount; ++i) {
    ini.WriteString(texts::kStationSection, StationKey(i), "\"" + std::to_string(weights[i]) + tails[i]);
    ini.WriteInteger(texts::kToolSection, WeightKey(i), weights[i]);
  }
  const IniEdit edited = ini.Edit();
  return ReplaceConfigFile(path, edited.Pieces(), edited.Original()) ? SaveOutcome::kSaved : SaveOutcome::kFailed;
}

}  // namespace

// Every failure, memory and size included, is the tool's own error and leaves the file as it was.
void SaveStationWeights(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  SaveOutcome outcome = SaveOutcome::kFailed;
  try {
    outcome = TrySave(path, weights, tails);
  } catch (const std::exception&) {
    outcome = SaveOutcome::kFailed;
  }
  if (outcome == SaveOutcome::kSaved) return;
  const std::string stranded = StrandedSaveFile(path);
  if (!stranded.empty()) throw ConfigWriteError(path, stranded);
  if (outcome == SaveOutcome::kMissing) throw ConfigMissingError(path);
  throw ConfigWriteError(path);
}

}  // namespace paxtrim
