// An open file given new bytes in place: whatever it held before, it ends holding them, whole.
#include "file_calls_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_answers.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

// Text of `size` bytes in lines, each line numbered from `first`.
std::string Lines(std::size_t size, int first = 0) {
  std::string text;
  for (int n = first; text.size() < size; ++n) text += "texture." + std::to_string(n) + " = Halvard H-4 livery\r\n";
  text.resize(size);
  return text;
}

// The text cut into pieces at the given places, as an edit hands over its runs.
std::vector<std::string_view> Pieces(const std::string& text, const std::vector<std::size_t>& cuts) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t cut : cuts) pieces.push_back(std::string_view(text).substr(from, cut - from)), from = cut;
  pieces.push_back(std::string_view(text).substr(from));
  return pieces;
}

std::string Changed(std::string text, const std::vector<std::size_t>& places) {
  for (std::size_t at : places) text[at] = text[at] == '#' ? '%' : '#';
  return text;
}

// A window of the rewrite is 64 KiB; these files run over several.
constexpr std::size_t kBig = 200'000;

TEST(Rewrite, LeavesTheFileHoldingExactlyTheNewBytes) {
  const std::string big = Lines(kBig);
  // clang-format off
  const struct {
    const char* name;
    std::string before, after;
    std::vector<std::size_t> cuts;  // where the new bytes come in pieces
  } cases[] = {
      {"the same bytes", big, big, {1000, 70'000}},
      {"one byte in the middle", big, Changed(big, {100'000}), {99'990, 100'010}},
      {"the first and the last byte", big, Changed(big, {0, kBig - 1}), {1, kBig - 1}},
      {"bytes either side of a window's edge", big, Changed(big, {65'535, 65'536}), {65'530, 65'540}},
      {"a change in each of two pieces of one window", big, Changed(big, {10, 500}), {5, 20, 490, 510}},
      {"a change inside a piece", big, Changed(big, {150'000}), {}},
      {"a line longer in the middle, the rest moved", big,
       big.substr(0, 90'000) + "station_load.0=\"170\"\r\n" + big.substr(90'000), {90'000, 90'022}},
      {"shorter: cut at its new end", big, big.substr(0, 130'000), {}},
      {"longer", big.substr(0, 130'000), big, {130'000}},
      {"from an empty file", "", big, {}},
      {"to no bytes", big, "", {}},
      {"other bytes altogether", Lines(kBig, 7), big, {}},
      {"a small file", "[weight_and_balance]\r\nstation_load.0=1\r\n", "[weight_and_balance]\r\nstation_load.0=170\r\n",
       {36}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (const bool readable : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (readable ? "" : ", where the file cannot be read"));
      TestFolder folder;
      folder.Write(c.before);
      HANDLE h = CreateFileW(folder.File().wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             0, nullptr);
      ASSERT_NE(h, INVALID_HANDLE_VALUE);
      platform_answers::lockedReads = readable ? 0 : 1000;
      const bool rewritten = Rewrite(h, Pieces(c.after, c.cuts));
      platform_answers::lockedReads = 0;
      CloseHandle(h);
      EXPECT_TRUE(rewritten);
      EXPECT_TRUE(folder.Read() == c.after) << folder.Read().size() << " bytes where " << c.after.size() << " were due";
    }
  }
}

}  // namespace
}  // namespace paxtrim
