// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace paxtrim {

// Gives a test its own folder under the system's temp directory, named with a random number, and
// deletes it with its contents when the object goes out of scope. Write and Read take names
// relative to that folder, with Aircraft.cfg as the default.
class TestFolder {
 public:
  TestFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("paxtrim-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    // Owner rights are added back first, because a test may have made a file read-only and Windows
    // can refuse to delete such a file.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, under the other object's feet.
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Dir() const { return path_.string(); }
  std::filesystem::path File(const std::string& name = "Aircraft.cfg") const { return path_ / name; }

  void Write(const std::string& bytes, const std::string& name = "Aircraft.cfg") const {
    // Binary mode keeps "\r\n" byte for byte on Windows; the temporary stream closes at the end of
    // the statement, so a reader then finds the whole text.
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name = "Aircraft.cfg") const { return ReadFile(File(name)); }

  static std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  int EntryCount() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(path_), {}));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace paxtrim
