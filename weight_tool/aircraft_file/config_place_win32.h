// The file's path in the platform's form, made once for the reading, the save and its recovery.
#pragma once

#include <optional>
#include <string>

#include "config_file.h"
#include "file_calls_win32.h"
#include "file_object_name.h"
#include "wide_text.h"

namespace paxtrim {

// The file itself, links followed, as a save finds it.
struct Target {
  std::wstring path;
  Identity identity;
};

// The file opened to be read and replaced: for reading, writing and deleting, sharing all.
inline HANDLE OpenToReplace(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct ConfigFile::Place {
  explicit Place(const std::string& utf8) : path(FullSystemPath(WideFromUtf8(utf8))) {}
  // Its final path (FinalPathOf), asked once for the lock, the recovery and the save file's names:
  // what a recovery does keeps it, as it gives the file back the same name.
  const std::wstring& FinalPath() const {
    if (!final) final = FinalPathOf(path);
    return *final;
  }

  std::wstring path;  // the whole path, in the form the wide calls take at any length
  mutable std::optional<std::wstring> final;
  // What the save's read found of the file while it had it open to replace it.
  std::optional<Target> asRead;
};

}  // namespace paxtrim
