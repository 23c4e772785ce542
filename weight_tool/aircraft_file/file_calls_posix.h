// The host's calls on files that the save, its recovery and the reading share, each in the one
// form this code takes it.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace paxtrim {

// The configuration path is formed the Windows way; here a backslash separates too.
std::string NativePath(std::string path);

std::string DirectoryOf(const std::string& path);

// The file a chain of symbolic links ends at (which need not exist yet).
bool FollowLinks(std::string& path);

bool WriteAll(int fd, std::string_view bytes);

bool SameFile(const struct stat& a, const struct stat& b);

void SyncDirectoryOf(const std::string& path);

// The bytes of a file open at its start, whole, or nothing.
bool ReadWhole(int fd, std::string& bytes);

}  // namespace paxtrim
