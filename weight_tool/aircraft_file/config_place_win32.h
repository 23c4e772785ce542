// The file's path in the platform's form, made once for the reading, the save and its recovery,
// and what these ask of the file, asked once.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "config_file.h"
#include "file_calls_win32.h"
#include "file_object_name.h"
#include "scoped_win.h"
#include "wide_text.h"

namespace paxtrim {

// The file itself, links followed, as a save finds it.
struct Target {
  std::wstring path;
  Identity identity;
};

// The file opened to be read, sharing all.
inline HANDLE OpenToRead(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The file opened to be read and replaced: for reading, writing and deleting, sharing all.
inline HANDLE OpenToReplace(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct ConfigFile::Place {
  Place(const std::string& utf8, bool toReplace) : path(FullSystemPath(WideFromUtf8(utf8))), toReplace(toReplace) {}
  // Its final path (FinalPathOf), asked once for the lock, the recovery and the save file's names:
  // what a recovery does keeps it, as it gives the file back the same name. The file is opened
  // for it as its read will want it, and kept open for that read.
  const std::wstring& FinalPath() const {
    if (!final) {
      opened = ScopedHandle(toReplace ? OpenToReplace(path) : OpenToRead(path));
      final = opened.Valid() ? FinalPathOf(opened.Get(), path) : FinalPathOf(path);
    }
    return *final;
  }
  // The file as FinalPath opened it, if it could and none has taken it yet.
  ScopedHandle TakeOpened() const { return std::move(opened); }
  // Let go before anything takes the file's name: Windows replaces no open file.
  void LetGo() const { opened.Close(); }

  std::wstring path;  // the whole path, in the form the wide calls take at any length
  bool toReplace;
  mutable std::optional<std::wstring> final;
  mutable ScopedHandle opened;
  // What the save's read found of the file while it had it open to replace it.
  std::optional<Target> asRead;
};

}  // namespace paxtrim
