// What the file code's tests share: the file they start from and the weights they save, a save
// and a load by path, and the host's side of a file (its mode and owner, a folder of a long path,
// Windows' limit on plain paths).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <ostream>

#include "aircraft_file.h"
#include "config_file.h"
#include "platform_answers.h"
#include "test_folder.h"

#ifdef _WIN32
#include <windows.h>
#include <sddl.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace paxtrim {

inline std::ostream& operator<<(std::ostream& out, AircraftFile::Status status) {
  constexpr const char* kNames[] = {"done", "missing", "unreadable", "not editable", "refused", "stranded save file"};
  return out << kNames[static_cast<int>(status)];
}

namespace fs = std::filesystem;

inline constexpr char kOriginal[] =
    "// sample\r\n[weight_and_balance]\r\nmax_gross_weight = 9850\r\n"
    "station_load.0 = 180, -13.5, -1.0, 0   \r\n\r\n[fuel]\r\nLeftMain = -2.5, -6.0, -0.8, 95.0, 3.0\r\n";

inline StationTails Tails() {
  StationTails tails;
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
  return tails;
}

inline StationWeights SomeWeights() {
  StationWeights w{};
  w[0] = 170;
  w[5] = -5;
  w[13] = 400;
  return w;
}

inline void MakeReadOnly(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

using Status = AircraftFile::Status;

inline AircraftFile::Status Save(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  return AircraftFile(path).Save(weights, tails);
}

inline StationWeights LoadStationWeights(const std::string& path) { return AircraftFile(path).Load().weights; }

#ifdef _WIN32
inline std::wstring SecurityText(const std::wstring& file) {
  DWORD size = 0;
  GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  std::string sd(size, '\0');
  if (!GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, sd.data(), size, &size)) return L"?";
  wchar_t* text = nullptr;
  if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(sd.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                            &text, nullptr))
    return L"?";
  std::wstring out(text);
  LocalFree(text);
  return out;
}

inline void SetAccessList(const std::wstring& file, const wchar_t* list) {
  PSECURITY_DESCRIPTOR sd = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &sd, nullptr));
  const bool set = SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, sd);
  LocalFree(sd);
  ASSERT_TRUE(set);
}

// A folder of the given length, made whole by the wide calls.
inline fs::path LongFolder(const TestFolder& folder, std::size_t length) {
  std::wstring path = folder.Path().wstring();
  while (path.size() < length) {
    path += L"\\" + std::wstring(std::min<std::size_t>(40, length - path.size()), L'd');
    CreateDirectoryW(path.c_str(), nullptr);
  }
  return path;
}
#endif

#ifndef _WIN32
inline fs::path LongFolder(const TestFolder& folder, std::size_t length) {
  std::string path = folder.Dir();
  while (path.size() < length) path += "/" + std::string(std::min<std::size_t>(40, length - path.size()), 'd');
  fs::create_directories(path);
  return path;
}
#endif

// The host's mode and owner of a file, as its stat gives them ("640 1000 1000").
inline std::string HostStat(const fs::path& file) {
#ifdef _WIN32
  const fs::path out = fs::temp_directory_path() / ("paxtrim-stat-" + std::to_string(GetCurrentProcessId()));
  if (!HostShell("stat -c '%a %u %g' '" + HostName(file) + "' > '" + HostName(out) + "'")) return "?";
  std::string text = TestFolder::ReadFile(out);
  fs::remove(out);
  return text.substr(0, text.find('\n'));
#else
  struct stat st;
  if (stat(file.c_str(), &st) != 0) return "?";
  char text[64];
  std::snprintf(text, sizeof text, "%o %u %u", static_cast<unsigned>(st.st_mode & 07777),
                static_cast<unsigned>(st.st_uid), static_cast<unsigned>(st.st_gid));
  return text;
#endif
}

inline constexpr char kKeepName[] = "Aircraft.cfg.paxtrim-keep";

// What a save of kOriginal writes: a whole save file.
inline std::string WholeSave(const StationWeights& weights = SomeWeights()) {
  TestFolder folder;
  folder.Write(kOriginal);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), weights, Tails()), Status::kDone);
  return folder.Read();
}

#ifdef _WIN32
// Windows' limit on a path in its plain form, which Wine does not have, for as long as it stands.
struct PlainPathLimit {
  PlainPathLimit() { platform_answers::plainPathLimit = true; }
  ~PlainPathLimit() { platform_answers::plainPathLimit = false; }
};
#endif

}  // namespace paxtrim
