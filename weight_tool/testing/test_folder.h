// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace paxtrim {

#ifdef _WIN32
// The host's name of a file under Wine; empty elsewhere.
inline std::string HostName(const std::filesystem::path& path) {
  using UnixName = char*(__cdecl*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  char* name = unixName ? unixName(std::filesystem::absolute(path).wstring().c_str()) : nullptr;
  if (name == nullptr) return {};
  std::string result(name);
  HeapFree(GetProcessHeap(), 0, name);
  return result;
}

// Starts a host program under Wine, which cannot wait for it: `done` is polled instead.
template <typename Done>
bool RunOnHost(const char* program, std::string commandLine, Done done) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // Wine hands back no process handle for a host program, and no real thread handle either
  // (what it leaves there may be another handle of this process): close them only when real.
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hProcess) {
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  for (int i = 0; i < 1000; ++i, Sleep(10))
    if (done()) return true;
  return false;
}

// Runs a host shell script under Wine (single quotes only) and waits for its end; false if it
// could not run.
inline bool HostShell(const std::string& script) {
  static int runs = 0;
  const std::filesystem::path marker =
      std::filesystem::temp_directory_path() /
      ("paxtrim-host-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs));
  const std::string hostMarker = HostName(marker);
  if (hostMarker.empty()) return false;
  const bool done = RunOnHost("Z:\\bin\\sh", "sh -c \"" + script + "; touch '" + hostMarker + "'\"",
                              [&] { return std::filesystem::exists(marker); });
  std::error_code ignored;
  std::filesystem::remove(marker, ignored);
  return done;
}
#endif

// A symbolic link at `link` to `target` (relative to the link's folder), which must exist. Under
// Wine the link is the host's own, made by its ln, as Wine makes none itself.
inline bool MakeSymbolicLink(const std::string& target, const std::filesystem::path& link) {
#ifdef _WIN32
  const std::string hostLink = HostName(link);
  if (!hostLink.empty())
    return RunOnHost("Z:\\bin\\ln", "ln -s \"" + target + "\" \"" + hostLink + "\"", [&] {
      return GetFileAttributesW(link.wstring().c_str()) != INVALID_FILE_ATTRIBUTES ||
             GetLastError() != ERROR_FILE_NOT_FOUND;
    });
#endif
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  return !error;
}

class TestFolder {
 public:
  TestFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("paxtrim-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
#ifdef _WIN32
    // Wine deletes the target of a link, not the link, and does not see a link to nothing.
    const std::string host = HostName(path_);
    if (!host.empty() && RunOnHost("Z:\\bin\\rm", "rm -rf \"" + host + "\"", [&] {
          return GetFileAttributesW(path_.wstring().c_str()) == INVALID_FILE_ATTRIBUTES;
        }))
      return;
#endif
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Dir() const { return path_.string(); }
  std::filesystem::path File(const std::string& name = "Aircraft.cfg") const { return path_ / name; }

  void Write(const std::string& bytes, const std::string& name = "Aircraft.cfg") const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name = "Aircraft.cfg") const { return ReadFile(File(name)); }

  // In one read: the files run to tens of megabytes, and the tests are built unoptimised.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }

  int EntryCount() const { return static_cast<int>(std::distance(std::filesystem::directory_iterator(path_), {})); }

 private:
  std::filesystem::path path_;
};

}  // namespace paxtrim
