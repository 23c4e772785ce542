// Runs the fuzz target once on each file given, or each file in each folder given.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Declared with C linkage, as the target defines it, so that the linker joins the two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int a = 1; a < argc; ++a) {
    if (std::filesystem::is_directory(argv[a])) {
      // Subfolders are not descended into.
      for (const auto& entry : std::filesystem::directory_iterator(argv[a])) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[a]);
    }
  }
  for (const auto& path : inputs) {
    // Binary mode keeps CR LF pairs as they are in the file.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  // A broken invariant aborts earlier, so 0 means that at least one input ran and all passed.
  return inputs.empty() ? 1 : 0;
}
