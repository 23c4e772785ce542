#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "config_file_probe.h"

namespace paxtrim {

bool ConfigFileExists(const std::string& path) {
  std::string native = path;
  for (char& c : native)
    if (c == '\\') c = '/';
  struct stat st;
  return lstat(native.c_str(), &st) == 0;
}

// No program here can keep another from reading a file.
bool ConfigFileHeldByAnother(const std::string&) { return false; }

void PauseBeforeRetry() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace paxtrim
