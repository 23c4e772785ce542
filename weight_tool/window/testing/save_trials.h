// What several groups of the save's end-to-end tests share: folders the host makes anew, and a
// large save started and killed part-way.
#pragma once

#include <string>
#include <vector>

#include "window_driver.h"

namespace paxtrim::window_test {

// The folder, made anew and empty by the host; a fresh one of that name; one on `disk`, or among
// the others where `disk` is empty.
std::string Emptied(const std::string& folder);
std::string EmptyHostFolder(const std::string& name);
std::string EmptyFolderOn(const std::string& disk, const std::string& name);

// An Aircraft.cfg large enough that a save of it takes a while; the nose slider moved a step,
// the save pressed, or both.
std::string BigAircraft();
void MoveNose(const Session& session);
void PressSave(const Session& session);
void StartSave(const Session& session);

// Where a kill trial stops a save, each reached through the system calls the save makes, and
// what the files show of it once the program is gone.
enum class SavePhase {
  kBeforeTheSaveFile,        // its save file about to be made
  kWhileItIsWritten,         // part of the new bytes in the save file
  kAtTheSecondName,          // the old file under a second name too, the save file whole, to be renamed
  kAtTheRename,              // where the old file keeps no second name: the save file whole, to be renamed
  kDuringTheRewriteUnderIt,  // the new file in place, the old one under its second name part rewritten
  kAtTheRenameBack,          // the old file under its second name holding the new bytes, to be renamed back
};

// Kills the program in each of `phases` of a save of BigAircraft, in a folder on `disk` or among
// the others, the file with a second name in another folder or not, and checks that every name
// holds a whole file after each.
void KillAcrossTheSave(bool secondName, const std::vector<SavePhase>& phases, const std::string& disk = std::string());

}  // namespace paxtrim::window_test
