// What several groups of the save's end-to-end tests share: folders the host makes anew, and a
// large save started and killed part-way.
#pragma once

#include <string>

#include "window_driver.h"

namespace paxtrim::window_test {

// The folder, made anew and empty by the host; a fresh one of that name; one on `disk`, or among
// the others where `disk` is empty.
std::string Emptied(const std::string& folder);
std::string EmptyHostFolder(const std::string& name);
std::string EmptyFolderOn(const std::string& disk, const std::string& name);

// An Aircraft.cfg large enough that a save of it takes a while, and its save started by mouse.
std::string BigAircraft();
void StartSave(const Session& session);
// Kills the program at points across a save of BigAircraft (every `step`-th from `first`), in a
// folder on `disk` or among the others, the file with a second name in another folder or not, and
// checks that every name holds a whole file after each.
void KillAcrossTheSave(bool secondName, int first = 0, int step = 1, const std::string& disk = std::string());

}  // namespace paxtrim::window_test
