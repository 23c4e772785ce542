// Load and save of Aircraft.cfg files of 10 KB, 1 MB and 100 MB, each made of a few large
// sections or of many small ones, beside the limit of an atomic save of the same file: read
// it, write a new file, flush it, move it over the old one, flush the folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "aircraft_file.h"
#include "bench_aircraft_config.h"

namespace {

namespace fs = std::filesystem;
using paxtrim::bench::AircraftConfig;
using paxtrim::bench::kFewLargeSections;
using paxtrim::bench::kManySmallSections;
using paxtrim::bench::Shape;

struct BenchFolder {
  explicit BenchFolder(const benchmark::State& state) {
    dir = fs::temp_directory_path() / ("paxtrim-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "Aircraft.cfg", std::ios::binary)
        << AircraftConfig(static_cast<std::size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    path = paxtrim::ConfigPath(dir.string());
    paxtrim::StationTails tails;
    for (int i = 0; i < paxtrim::kStationCount; ++i) tails[i] = paxtrim::kStationTails[i];
    paxtrim::AircraftFile(path).Save({}, tails);  // as after the tool's first save
  }
  ~BenchFolder() { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
};

void Describe(benchmark::State& state, const BenchFolder& folder) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(folder.dir / "Aircraft.cfg")));
  state.SetLabel(state.range(1) == kManySmallSections ? "many small sections" : "few large sections");
}

void Load(benchmark::State& state) {
  BenchFolder folder(state);
  for (auto _ : state) benchmark::DoNotOptimize(paxtrim::AircraftFile(folder.path).Load());
  Describe(state, folder);
}

void Save(benchmark::State& state) {
  BenchFolder folder(state);
  paxtrim::StationTails tails;
  for (int i = 0; i < paxtrim::kStationCount; ++i) tails[i] = paxtrim::kStationTails[i];
  paxtrim::StationWeights weights{};
  for (auto _ : state) {
    weights[0] = weights[0] == 170 ? 185 : 170;
    paxtrim::AircraftFile(folder.path).Save(weights, tails);
  }
  Describe(state, folder);
}

void Require(bool ok) {
  if (!ok) std::abort();
}

// The same steps as the save without the reading and editing of the text.
void Limit(benchmark::State& state) {
  BenchFolder folder(state);
  const fs::path file = folder.dir / "Aircraft.cfg", temp = folder.dir / "Aircraft.cfg.new";
  for (auto _ : state) {
    int fd = open(file.c_str(), O_RDONLY);
    struct stat st;
    Require(fstat(fd, &st) == 0);
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    Require(read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    close(fd);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Require(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Require(fsync(fd) == 0);
    close(fd);
    Require(rename(temp.c_str(), file.c_str()) == 0);
    fd = open(folder.dir.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(fd);
    close(fd);
  }
  Describe(state, folder);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int shape : {kFewLargeSections, kManySmallSections})
    for (const std::int64_t size : {10'000LL, 1'000'000LL, 100'000'000LL}) b->Args({size, shape});
  // Best of several runs, as the machine's other work only ever adds time.
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
  b->ComputeStatistics("best", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(Limit)->Apply(Sizes);
BENCHMARK_MAIN();
