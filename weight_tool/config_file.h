// Reading Aircraft.cfg whole, and replacing it in one step so that a failed save leaves it
// exactly as it was.
#pragma once

#include <string>

namespace paxtrim {

struct ConfigFileContents {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
};

ConfigFileContents ReadConfigFile(const std::string& path);

// Writes the bytes to a new file beside the target (a link's target is followed), flushes it
// and moves it over the target. A read-only target is refused. On failure the target is
// untouched and no new file is left behind. Keeps the target's permissions and attributes.
bool ReplaceConfigFile(const std::string& path, const std::string& bytes);

}  // namespace paxtrim
