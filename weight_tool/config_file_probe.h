// What the tool asks of Aircraft.cfg before it reads or writes it.
#pragma once

#include <string>

namespace paxtrim {

// Something bears the name: a file, a folder, or a link, even one that leads nowhere yet.
bool ConfigFileExists(const std::string& path);

// Another program holds the file open without sharing it for reading, or has locked it.
bool ConfigFileHeldByAnother(const std::string& path);

// A short wait before the next try on a file another program holds.
void PauseBeforeRetry();

}  // namespace paxtrim
