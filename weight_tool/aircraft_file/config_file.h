// Aircraft.cfg on the platform's file system: read whole, and replaced in one step, so that its
// name always leads to a whole file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paxtrim {

struct ConfigFileContents {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
};

// Whether bytes left in a save file are a whole save, which alone may take the file's place.
using WholeSaveCheck = bool (*)(const std::string& bytes);

inline constexpr char kSaveFileSuffix[] = ".paxtrim-save";

class ConfigFile {
 public:
  // What the file is to be opened for, so that it may be opened once for its lock and its read.
  enum class Use { kRead, kReplace };

  // path: UTF-8. The platform's form of it is made here, once.
  explicit ConfigFile(const std::string& path, Use use = Use::kRead);
  ~ConfigFile();
  ConfigFile(const ConfigFile&) = delete;
  ConfigFile& operator=(const ConfigFile&) = delete;

  // One save or recovery of a file at a time among the programs of this session, held while it
  // lives and let go by the system if its holder dies. Saves of other sessions meet the save
  // file's lock instead.
  class Lock {
   public:
    explicit Lock(const ConfigFile& file);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool Held() const { return hold_ != nullptr; }

   private:
    struct Hold;  // the platform's, while held
    std::unique_ptr<Hold> hold_;
  };

  const std::string& Path() const { return path_; }
  // The two paths lead to one name, however spelt (letter case, short names, "..", links).
  bool SameNameAs(const ConfigFile& other) const;
  // Something bears the name: a file, a folder, or a link, even one that leads nowhere yet.
  bool Exists() const;
  // Another program holds the file open without sharing it for reading, or has locked it.
  bool HeldByAnother() const;
  ConfigFileContents Read() const;
  // The same for the save that follows, of a file for Use::kReplace: what it finds of the file
  // while it has it open, the save need not ask again.
  ConfigFileContents ReadToReplace() const;

  // With the lock held. What a save that died left is finished: a whole save file that nothing
  // holds takes the place of a missing file, or the old file gets back the name its new bytes
  // took. A death during this leaves the state before it or after it.
  void Recover(WholeSaveCheck isWhole) const;
  // With the lock held. Writes the pieces one after another to a new file beside the file (a link
  // at its name is followed) and puts it in the file's place by one rename; every other name of
  // the old file keeps the old bytes whole. The new file is made new, never written through a name
  // that was there; a leftover at the tool's names is removed only where it is a plain file with
  // one name that nothing holds. Refused, leaving all as it was, where the file is missing,
  // read-only or may not be written, and while another save of it is under way. Where the old file
  // has no other name and may have a second one for a moment, it takes the new bytes itself and so
  // keeps its owner, access list, attributes and, under Wine, its host's mode; `original` is its
  // bytes as read, which it gets back if that fails.
  bool Replace(const std::vector<std::string_view>& pieces, std::string_view original) const;
  // The path of a save file that sits beside the file while the file is missing; empty if none.
  std::string StrandedSaveFile() const;

  // A short wait before the next try on a file another program holds.
  static void PauseBeforeRetry();

 private:
  struct Place;  // the platform's form of the path
  // The platform's small steps of a save and of its recovery (config_save_steps.h).
  class SaveSteps;
  class RecoverySteps;
  std::string path_;
  std::unique_ptr<Place> place_;
};

// Hands the pieces to `write` with the small ones joined, so that a save makes few writes.
template <typename Write>
bool WriteJoined(const std::vector<std::string_view>& pieces, Write write) {
  constexpr std::size_t kJoined = 1 << 16;
  std::string joined;
  for (std::string_view piece : pieces) {
    if (joined.size() + piece.size() <= kJoined) {
      joined.append(piece);
      continue;
    }
    if (!joined.empty() && !write(std::string_view(joined))) return false;
    joined.clear();
    if (piece.size() >= kJoined) {
      if (!write(piece)) return false;
    } else {
      joined.append(piece);
    }
  }
  return joined.empty() || write(std::string_view(joined));
}

}  // namespace paxtrim
