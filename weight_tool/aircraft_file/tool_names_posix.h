// What stands at the tool's own names beside Aircraft.cfg, and which of it is the tool's to take or
// remove.
#pragma once

#include <string>

namespace paxtrim {

// The save file's own name, then fresh ones beside it where a leftover that is not ours to
// remove stands in the way.
inline constexpr int kSaveFileNames = 10;

std::string SaveFileName(const std::string& target, int n);

enum class Leftover { kNone, kOwn, kHeld, kForeign };

// What stands at one of the tool's names: kOwn, a plain file with this one name that nothing
// holds, comes back open and locked in `fd`.
Leftover LookAt(const std::string& name, int& fd);

}  // namespace paxtrim
