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

// Writes the pieces one after another to a new file beside the target (a link's target is
// followed, also a link to no file yet), flushes it and moves it over the target. The new
// file has one name per target, "<target>.paxtrim-save", so a save that died is cleaned up
// by the next; it is held by its save alone, so a second save at the same moment is refused. A
// read-only target is refused. On failure the target is untouched and no new file is left
// behind. Keeps the target's owner, permissions and attributes.
bool ReplaceConfigFile(const std::string& path, const std::vector<std::string_view>& pieces);

// Puts a save file that no save holds in its target's place when the target is missing: a save
// died between the old file leaving its name and the new one taking it.
void RecoverConfigFile(const std::string& path);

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
