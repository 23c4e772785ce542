// The small steps of a save of Aircraft.cfg and of its recovery, which config_save.cpp takes in
// order. Each platform implements them in config_save_<platform>.cpp, in the same order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config_file.h"

namespace paxtrim {

// One save. Whatever it has not put in place, its end undoes: the save file goes, and any second
// name of the old file that it made.
class ConfigFile::SaveSteps {
 public:
  explicit SaveSteps(const Place& place);
  ~SaveSteps();
  SaveSteps(const SaveSteps&) = delete;
  SaveSteps& operator=(const SaveSteps&) = delete;

  // The file itself, links followed: an existing plain file that this user may write.
  bool FindTarget();
  // The save file beside it, made new and held by this save alone; false where another save holds
  // one of the tool's names, or none is free.
  bool MakeSaveFile();
  bool Write(const std::vector<std::string_view>& pieces);
  // What the new file needs of the old one that a new file does not have of itself.
  bool CarryOver();
  // The new bytes on the disk before any name leads to them.
  bool Flush();
  // The save file in the file's place by one rename; where the old file has no other name, it then
  // takes the new bytes itself and its name back, or gets `original` back if that fails.
  bool PutInPlace(const std::vector<std::string_view>& pieces, std::string_view original);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The finishing of what a save that died left.
class ConfigFile::RecoverySteps {
 public:
  explicit RecoverySteps(const Place& place);
  ~RecoverySteps();
  RecoverySteps(const RecoverySteps&) = delete;
  RecoverySteps& operator=(const RecoverySteps&) = delete;

  // Something bears the file's name (or it cannot be told where it leads).
  bool FileNamed();
  // The file named: a save that died while the old file had its second name is finished.
  void FinishKeptSelf();
  // The file missing: the save file beside its name, plainly ours (a plain file with one name that
  // nothing holds, never a link's target), read whole.
  bool ReadSaveFile(std::string& bytes);
  // That save file under the file's name, by one step that replaces nothing.
  void PutSaveFileInPlace();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace paxtrim
