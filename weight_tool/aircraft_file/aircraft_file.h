// The aircraft's Aircraft.cfg, owned in one place: which file it is, decided once at start; what
// the tool reads of it; and its save, each finishing first what a save that died left.
#pragma once

#include <optional>
#include <string>

#include "stations.h"

namespace paxtrim {

inline constexpr char kConfigFileName[] = "Aircraft.cfg";
inline constexpr char kToolSection[] = "ORVEX Weight Tool";
inline constexpr char kStationSection[] = "weight_and_balance";
inline constexpr char kFuelSection[] = "fuel";

// The aircraft's own weights from its [weight_and_balance], in pounds; either is missing where the
// file does not give it as a number.
struct AircraftLimits {
  std::optional<double> emptyWeight;
  std::optional<double> maxGrossWeight;
};

// Where the empty aircraft's weight lies, in feet from the datum (longitudinal forward +, lateral
// right +), from its [weight_and_balance], and the number of its fuel in [fuel]; each missing
// where the file does not give it as a number.
struct AircraftBalance {
  std::optional<double> emptyCentreLongitudinal;
  std::optional<double> emptyCentreLateral;
  std::optional<double> fuelType;
};

// A folder's Aircraft.cfg; at a drive root the folder ends with a backslash already, and the
// doubled one is harmless.
std::string ConfigPath(const std::string& folder);

class AircraftFile {
 public:
  enum class Status {
    kDone,              // read, or saved
    kMissing,           // no file, and no save file beside it
    kUnreadable,        // there, but it cannot be read (held by another program for good, no file)
    kNotEditable,       // read, but not in a form that can be written back whole
    kRefused,           // the save was refused: read-only, not writable, another save under way, no room
    kStrandedSaveFile,  // no file, and a save file beside it that cannot take its place
  };

  struct Loaded {
    Status status = Status::kMissing;
    StationWeights weights{};  // pweight1..pweight16; 0 for whatever is missing or not a number
    AircraftLimits limits;
    AircraftBalance balance;
  };

  // The working folder's file if there is one, or a save file left there; else the one in the
  // program's folder (left out when empty) if there is one; else the working folder's, missing.
  AircraftFile(const std::string& workingDirectory, const std::string& programDirectory);
  // The file at a path, for tools and tests.
  explicit AircraftFile(const std::string& path);

  const std::string& Path() const { return path_; }
  // Where the start looked for it: the working folder's path, and the program folder's where
  // that is another; for telling the user.
  const std::string& WorkingPath() const { return workingPath_; }
  const std::string& BesideProgramPath() const { return besideProgramPath_; }

  // A file another program holds for a moment is waited for.
  Loaded Load() const;
  // Never creates the file. All or nothing: either every station and weight is in the file, or
  // the file is as it was.
  Status Save(const StationWeights& weights, const StationTails& tails) const;
  // The save file beside a missing file; empty if none.
  std::string StrandedSaveFile() const;
  bool Exists() const;

 private:
  std::string workingPath_;
  std::string besideProgramPath_;
  std::string path_;
};

}  // namespace paxtrim
