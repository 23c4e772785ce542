// The save of Aircraft.cfg and its recovery, the same on every platform: make the save file,
// write it, flush it, put it in place; and at the next start, finish what a save that died left.
#include "config_save_steps.h"

namespace paxtrim {

bool ConfigFile::Replace(const std::vector<std::string_view>& pieces, std::string_view original) const {
  SaveSteps save(*place_);
  return save.FindTarget() && save.MakeSaveFile() && save.Write(pieces) && save.CarryOver() && save.Flush() &&
         save.PutInPlace(pieces, original);
}

void ConfigFile::Recover(WholeSaveCheck isWhole) const {
  RecoverySteps recovery(*place_);
  if (recovery.FileNamed()) {
    recovery.FinishKeptSelf();
    return;
  }
  std::string bytes;
  if (recovery.ReadSaveFile(bytes) && isWhole(bytes)) recovery.PutSaveFileInPlace();
}

}  // namespace paxtrim
