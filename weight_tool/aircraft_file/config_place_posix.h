// The file's path in the host's form, made once for the reading, the save and its recovery.
#pragma once

#include <string>

#include "config_file.h"
#include "file_calls_posix.h"

namespace paxtrim {

struct ConfigFile::Place {
  explicit Place(const std::string& utf8) : path(NativePath(utf8)) {}
  std::string path;  // the host's form: a backslash separates too
};

}  // namespace paxtrim
