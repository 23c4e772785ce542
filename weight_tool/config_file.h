// Reading Aircraft.cfg whole, and replacing it in one step so that a failed save leaves it
// exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace paxtrim {

struct ConfigFileContents {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
};

// Paths are UTF-8.
ConfigFileContents ReadConfigFile(const std::string& path);

// Writes the pieces one after another to a new file beside the target (a link at the target is
// followed) and puts it in the target's place by one rename, so that the target's name always
// holds a whole file and every other name of the old file keeps the old bytes whole. The new file
// is made new, never written through a name that was there; a leftover at the tool's names is
// removed only when it is a plain file with one name that nothing holds. Refused, leaving all as
// it was, when the target is missing, read-only or may not be written, and while another save of it
// is under way. The target keeps its owner, access list, attributes and, under Wine, its host's mode
// where the folder allows a second name for the old file while it takes the new bytes; `original`
// is the target's bytes as read, which it gets back if that fails.
bool ReplaceConfigFile(const std::string& path, const std::vector<std::string_view>& pieces,
                       std::string_view original);

// Whether bytes left in a save file are a whole save, which alone may take the target's place.
using WholeSaveCheck = bool (*)(const std::string& bytes);

// Finishes what a save that died left: puts a whole save file that nothing holds in the place of
// a missing target, or gives the target's bytes back to the old file it was taking them from. Run
// before the target is read or saved; a death during it leaves the state before it or after it.
void RecoverConfigFile(const std::string& path, WholeSaveCheck isWhole);

// The path of a save file that sits beside the target while the target is missing; empty if none.
std::string StrandedSaveFile(const std::string& path);

inline constexpr char kSaveFileSuffix[] = ".paxtrim-save";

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
