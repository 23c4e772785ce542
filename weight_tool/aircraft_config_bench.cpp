// Load and save of a 1 MB Aircraft.cfg, beside a plain read and write of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "aircraft_config.h"

namespace {

namespace fs = std::filesystem;

// Realistic lines: many aircraft variations and gauge-like sections, the weight section in the middle.
std::string BigAircraftConfig() {
  std::string text = "// Generated for benchmarking\r\n[version]\r\nmajor = 1\r\nminor = 0\r\n\r\n";
  int n = 0;
  // With a four-digit number one section takes about 220 bytes, so some 4500 of them are added
  // before the text passes a million bytes.
  while (text.size() < 1000000) {
    const std::string i = std::to_string(n++);
    text += "[fltsim." + i + "]\r\ntitle = Halvard H-4 livery " + i + "\r\nsim = Halvard_H4\r\nmodel =\r\n";
    text += "texture = livery_" + i + "\r\natc_id = N" + i + "HV\r\nui_variation = \"Livery " + i + "\"\r\n";
    text += "description = \"A light twin with a twelve-seat cabin.\\nVariation " + i + ".\"\r\n\r\n";
    // n is already one past the section just added, so the stations follow [fltsim.1999], roughly
    // 440 KB in.
    if (n == 2000) {
      text += "[weight_and_balance]\r\nmax_gross_weight = 9850\r\nempty_weight = 6340\r\n";
      for (int s = 0; s < 16; ++s)
        text += "station_load." + std::to_string(s) + " = 0,  -1.14, -0.16,  6.15, Station " + std::to_string(s) + "\r\n";
      text += "\r\n";
    }
  }
  // The tool's section comes last, behind the whole megabyte, and holds a single weight, so the
  // other fifteen read as 0 until a save adds them.
  return text + "[ORVEX Weight Tool]\r\npweight1=170\r\n";
}

// Built before the timed loop and removed after it, so edits made by one run never reach the next.
// The folder name is fixed, so two of these must not live at once.
struct BenchFolder {
  BenchFolder() {
    dir = fs::temp_directory_path() / "paxtrim-bench";
    fs::create_directories(dir);
    std::ofstream(dir / "Aircraft.cfg", std::ios::binary) << BigAircraftConfig();
    path = paxtrim::ConfigPath(dir.string());
  }
  ~BenchFolder() { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
};

// A single write has to take all the bytes. A failed open gives -1, which makes the write fail
// too, so the program aborts rather than timing partial work.
void WritePlain(const fs::path& to, const std::string& bytes, bool flush) {
  const int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  if (flush) fsync(fd);
  close(fd);
}

// The buffer gets the file's length first, and one read must fill it exactly.
std::string ReadPlain(const fs::path& from) {
  std::string bytes(fs::file_size(from), '\0');
  const int fd = open(from.c_str(), O_RDONLY);
  if (read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  close(fd);
  return bytes;
}

void Load(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(paxtrim::LoadStationWeights(folder.path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(folder.dir / "Aircraft.cfg")));
}

void Save(benchmark::State& state) {
  BenchFolder folder;
  paxtrim::StationTails tails;
  paxtrim::InitStationTable(tails);
  paxtrim::StationWeights weights{};
  for (auto _ : state) {
    // Runs 0, 170, 185, 170 and so on, so each save changes the first station's load from what the
    // file holds.
    weights[0] = weights[0] == 170 ? 185 : 170;
    paxtrim::SaveStationWeights(folder.path, weights, tails);
  }
}

void PlainReadWrite(benchmark::State& state) {
  BenchFolder folder;
  const bool flush = state.range(0) != 0;
  for (auto _ : state) {
    const std::string bytes = ReadPlain(folder.dir / "Aircraft.cfg");
    WritePlain(folder.dir / "Aircraft.cfg", bytes, flush);
  }
  state.SetLabel(flush ? "with fsync" : "without fsync");
}

// The same steps as the save without the editing: read, write a new file, flush, rename over.
void PlainReadReplace(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    const std::string bytes = ReadPlain(folder.dir / "Aircraft.cfg");
    // Flushed before the rename, so the new bytes are on disk before they take over the name.
    WritePlain(folder.dir / "Aircraft.new", bytes, true);
    fs::rename(folder.dir / "Aircraft.new", folder.dir / "Aircraft.cfg");
  }
}

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);
// The argument becomes state.range(0): 0 leaves the flush out, 1 includes it.
BENCHMARK(PlainReadWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainReadReplace)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
