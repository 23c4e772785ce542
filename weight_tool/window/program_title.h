// The caption of the program's message boxes, taken from the executable's name.
#pragma once

#include <string>

namespace paxtrim {

// "C:\\Sim\\PAXTRIM.EXE" gives "Paxtrim": the file name up to its first dot,
// every letter after the first in lower case.
std::string ProgramTitle(const std::string& modulePath);

}  // namespace paxtrim
