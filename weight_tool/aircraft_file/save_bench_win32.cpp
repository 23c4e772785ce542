// The shipped save of Aircraft.cfg files from 10 KB to 10 MB beside the limit of a durable atomic
// save of the same file on the same system: read it, write a new file, flush it, move it over the
// old one with replace and write-through. Prints the best time of each and their ratio.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aircraft_file.h"
#include "bench_aircraft_config.h"
#include "scoped_win.h"
#include "wide_text.h"

namespace {

using Clock = std::chrono::steady_clock;

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "failed: %s (%lu)\n", what, GetLastError());
  std::exit(1);
}

void WriteNew(const std::wstring& path, const std::string& bytes) {
  const paxtrim::ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  Require(file.Valid() && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size(),
          "write");
  Require(FlushFileBuffers(file.Get()) != 0, "flush");
}

void Limit(const std::wstring& file, const std::wstring& temp) {
  std::string bytes;
  {
    const paxtrim::ScopedHandle old(
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    Require(old.Valid() && GetFileSizeEx(old.Get(), &size), "open");
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    Require(ReadFile(old.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size(),
            "read");
  }
  WriteNew(temp, bytes);
  Require(MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0, "move");
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

// Sizes in bytes may be named on the command line; 10 KB to 10 MB by default.
int main(int argc, char** argv) {
  wchar_t temp[MAX_PATH];
  Require(GetTempPathW(MAX_PATH, temp) != 0, "temp");
  const std::wstring folder = std::wstring(temp) + L"paxtrim-save-bench-" + std::to_wstring(GetCurrentProcessId());
  Require(CreateDirectoryW(folder.c_str(), nullptr) != 0, "folder");
  const std::wstring file = folder + L"\\Aircraft.cfg", newFile = folder + L"\\Aircraft.cfg.new";
  const std::string path = paxtrim::ConfigPath(paxtrim::Utf8FromWide(folder));
  paxtrim::StationTails tails;
  for (int i = 0; i < paxtrim::kStationCount; ++i) tails[i] = paxtrim::kStationTails[i];

  std::printf("%10s %12s %12s %7s\n", "size", "save ms", "limit ms", "ratio");
  std::vector<std::size_t> sizes = {10'000u, 100'000u, 1'000'000u, 10'000'000u};
  if (argc > 1) sizes.clear();
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10));
  for (const std::size_t size : sizes) {
    WriteNew(file, paxtrim::bench::AircraftConfig(size, paxtrim::bench::kFewLargeSections));
    paxtrim::StationWeights weights{};
    Require(paxtrim::AircraftFile(path).Save(weights, tails) == paxtrim::AircraftFile::Status::kDone, "first save");
    // Best of several, taken in turns, as the machine's other work only ever adds time.
    const int runs = size >= 10'000'000u ? 7 : size >= 1'000'000u ? 15 : 40;
    double save = 1e300, limit = 1e300;
    for (int run = 0; run < runs; ++run) {
      weights[0] = weights[0] == 170 ? 185 : 170;
      auto start = Clock::now();
      Require(paxtrim::AircraftFile(path).Save(weights, tails) == paxtrim::AircraftFile::Status::kDone, "save");
      save = std::min(save, Milliseconds(Clock::now() - start));
      start = Clock::now();
      Limit(file, newFile);
      limit = std::min(limit, Milliseconds(Clock::now() - start));
    }
    std::printf("%10zu %12.3f %12.3f %6.2fx\n", size, save, limit, save / limit);
  }
  DeleteFileW(file.c_str());
  RemoveDirectoryW(folder.c_str());
  return 0;
}
