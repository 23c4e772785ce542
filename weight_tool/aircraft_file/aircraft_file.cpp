#include "aircraft_file.h"

#include <exception>
#include <string_view>
#include <vector>

#include "config_file.h"
#include "ini_decimal.h"
#include "ini_file.h"
#include "ini_integer.h"
#include "system_code_page.h"

namespace paxtrim {
namespace {

constexpr char kEmptyWeightKey[] = "empty_weight";
constexpr char kMaxGrossWeightKey[] = "max_gross_weight";
constexpr char kEmptyCentreKey[] = "empty_weight_CG_position";
constexpr char kFuelTypeKey[] = "fuel_type";

// The n-th of a list of numbers such as "-1.80, 0.0, 0.0 // feet"; missing where it is not a number.
std::optional<double> ListedDecimal(const std::optional<std::string>& list, int n) {
  if (!list) return std::nullopt;
  std::size_t from = 0;
  for (int i = 0; i < n; ++i) {
    from = list->find(',', from);
    if (from == std::string::npos) return std::nullopt;
    ++from;
  }
  return ParseIniDecimal(std::string_view(*list).substr(from, list->find(',', from) - from));
}

std::string StationKey(int station) { return "station_load." + std::to_string(station); }
std::string WeightKey(int station) { return "pweight" + std::to_string(station + 1); }

// The keys of a section, to read in one pass.
std::vector<std::string> Keys(std::string (*key)(int)) {
  std::vector<std::string> keys;
  for (int i = 0; i < kStationCount; ++i) keys.push_back(key(i));
  return keys;
}

bool AllThere(const std::vector<std::optional<std::string>>& values) {
  for (const auto& value : values)
    if (!value) return false;
  return true;
}

// Every station and every weight of the tool, as a save writes them: a save file that holds less
// is a save cut short, or no save of the tool's.
bool IsWholeSave(const std::string& bytes) {
  const IniText text(bytes, SystemCodePage());
  const std::vector<std::string> stations = Keys(StationKey), weights = Keys(WeightKey);
  return AllThere(text.ReadValues(kStationSection, {stations.begin(), stations.end()})) &&
         AllThere(text.ReadValues(kToolSection, {weights.begin(), weights.end()}));
}

// Another program's save holds the file for a moment only.
constexpr int kBusyRetries = 40;

ConfigFileContents ReadWhenFree(const ConfigFile& file, ConfigFileContents (ConfigFile::*read)() const) {
  ConfigFileContents contents = (file.*read)();
  for (int tries = 0; contents.status == ConfigFileContents::Status::kUnreadable && tries < kBusyRetries; ++tries) {
    const bool held = file.HeldByAnother();
    if (held) ConfigFile::PauseBeforeRetry();
    // Let go since the read failed, it is read again at once; nothing holding it, that read is
    // the last.
    contents = (file.*read)();
    if (!held) break;
  }
  return contents;
}

AircraftFile::Status SaveHeld(const ConfigFile& file, const StationWeights& weights, const StationTails& tails) {
  file.Recover(IsWholeSave);
  // The aircraft's file is edited, never made: a new one would be no aircraft's.
  if (!file.Exists()) {
    return file.StrandedSaveFile().empty() ? AircraftFile::Status::kMissing : AircraftFile::Status::kStrandedSaveFile;
  }
  ConfigFileContents contents = ReadWhenFree(file, &ConfigFile::ReadToReplace);
  // A file that exists but cannot be read cannot be kept intact.
  if (contents.status != ConfigFileContents::Status::kRead) return AircraftFile::Status::kUnreadable;
  IniFile ini(std::move(contents.bytes), SystemCodePage());
  if (!ini.Editable()) return AircraftFile::Status::kNotEditable;
  for (int i = 0; i < kStationCount; ++i) {
    ini.WriteString(kStationSection, StationKey(i), "\"" + std::to_string(weights[i]) + tails[i]);
    ini.WriteInteger(kToolSection, WeightKey(i), weights[i]);
  }
  const IniEdit edited = ini.Edit();
  return file.Replace(edited.Pieces(), edited.Original()) ? AircraftFile::Status::kDone
                                                          : AircraftFile::Status::kRefused;
}

}  // namespace

std::string ConfigPath(const std::string& folder) { return folder + "\\" + kConfigFileName; }

AircraftFile::AircraftFile(const std::string& workingDirectory, const std::string& programDirectory)
    : workingPath_(ConfigPath(workingDirectory)), path_(workingPath_) {
  if (programDirectory.empty()) return;
  const std::string beside = ConfigPath(programDirectory);
  const ConfigFile working(workingPath_);
  if (!ConfigFile(beside).SameNameAs(working)) besideProgramPath_ = beside;
  // A save file left there that could not take the file's place marks the aircraft's folder too.
  if (working.Exists() || !working.StrandedSaveFile().empty()) return;
  if (!besideProgramPath_.empty() && ConfigFile(besideProgramPath_).Exists()) path_ = besideProgramPath_;
}

AircraftFile::AircraftFile(const std::string& path) : workingPath_(path), path_(path) {}

// A file that cannot be read, whatever the reason (memory too), reads as no file.
AircraftFile::Loaded AircraftFile::Load() const {
  Loaded loaded;
  try {
    const ConfigFile file(path_);
    {
      // Finished under the lock, unless a save is under way: the file is then read as it stands.
      const ConfigFile::Lock lock(file);
      if (lock.Held()) file.Recover(IsWholeSave);
    }
    ConfigFileContents contents = ReadWhenFree(file, &ConfigFile::Read);
    loaded.status = contents.status == ConfigFileContents::Status::kRead      ? Status::kDone
                    : contents.status == ConfigFileContents::Status::kMissing ? Status::kMissing
                                                                              : Status::kUnreadable;
    if (loaded.status == Status::kMissing && !file.StrandedSaveFile().empty())
      loaded.status = Status::kStrandedSaveFile;
    const IniText text(std::move(contents.bytes), SystemCodePage());  // empty unless read
    const std::vector<std::string> keys = Keys(WeightKey);
    const auto values = text.ReadValues(kToolSection, {keys.begin(), keys.end()});
    for (int i = 0; i < kStationCount; ++i) loaded.weights[i] = ParseIniInteger(values[i].value_or("")).value_or(0);
    const auto limits = text.ReadValues(kStationSection, {kEmptyWeightKey, kMaxGrossWeightKey, kEmptyCentreKey});
    if (limits[0]) loaded.limits.emptyWeight = ParseIniDecimal(*limits[0]);
    if (limits[1]) loaded.limits.maxGrossWeight = ParseIniDecimal(*limits[1]);
    loaded.balance.emptyCentreLongitudinal = ListedDecimal(limits[2], 0);
    loaded.balance.emptyCentreLateral = ListedDecimal(limits[2], 1);
    const auto fuel = text.ReadValues(kFuelSection, {kFuelTypeKey});
    if (fuel[0]) loaded.balance.fuelType = ParseIniDecimal(*fuel[0]);
  } catch (const std::exception&) {
    loaded = {};
    loaded.status = Status::kUnreadable;
  }
  return loaded;
}

// Every failure, memory and size included, leaves the file as it was.
AircraftFile::Status AircraftFile::Save(const StationWeights& weights, const StationTails& tails) const {
  try {
    const ConfigFile file(path_, ConfigFile::Use::kReplace);
    const ConfigFile::Lock lock(file);
    if (!lock.Held()) return Status::kRefused;
    return SaveHeld(file, weights, tails);
  } catch (const std::exception&) {
    return Status::kRefused;
  }
}

std::string AircraftFile::StrandedSaveFile() const { return ConfigFile(path_).StrandedSaveFile(); }

bool AircraftFile::Exists() const { return ConfigFile(path_).Exists(); }

}  // namespace paxtrim
