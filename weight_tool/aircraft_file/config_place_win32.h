// The file's path in the platform's form, made once for the reading, the save and its recovery.
#pragma once

#include <string>

#include "config_file.h"
#include "file_object_name.h"
#include "wide_text.h"

namespace paxtrim {

struct ConfigFile::Place {
  explicit Place(const std::string& utf8) : path(FullSystemPath(WideFromUtf8(utf8))) {}
  std::wstring path;  // the whole path, in the form the wide calls take at any length
};

}  // namespace paxtrim
