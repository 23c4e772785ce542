// Which Aircraft.cfg the tool takes, what it reads of it, and the bytes a save writes: every byte
// it does not write kept, in files huge, of UTF-16, of many runs, and in none that is no file.
#include "aircraft_file.h"

#include <gtest/gtest.h>

#include "aircraft_file_cases.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

TEST(ConfigPath, AppendsTheFileNameWithABackslash) {
  EXPECT_EQ(ConfigPath("C:\\Sim\\Halvard"), "C:\\Sim\\Halvard\\Aircraft.cfg");
  EXPECT_EQ(ConfigPath("D:\\"), "D:\\\\Aircraft.cfg");
}

// An empty file still counts as a file: it is saved and gets both sections, where a missing one is
// refused.
TEST(SaveAircraftFile, AddsBothSectionsToAnEmptyFile) {
  TestFolder folder;
  folder.Write("");
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  const std::string text = folder.Read();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with these lines.
  EXPECT_EQ(text.rfind("[weight_and_balance]\r\nstation_load.0=\"170,   6.15, -1.14, -0.16, Pilot\"\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nstation_load.13=\"400, -14.60,   0.0, -0.81, Baggage area rear\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\n[ORVEX Weight Tool]\r\npweight1=170\r\n"), std::string::npos);
  // Stations count from 0 and the tool's keys from 1, so pweight6 holds the weight at index 5; a
  // negative one is stored with its sign.
  EXPECT_NE(text.find("\r\npweight6=-5\r\n"), std::string::npos);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  // One entry left in the folder means the save cleared away its own temporary file.
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(SaveAircraftFile, NeverCreatesAMissingFile) {
  TestFolder folder;
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kMissing);
  EXPECT_EQ(folder.EntryCount(), 0);
}

// The files are added one at a time, the less preferred first. With neither there, the working
// folder's path is still the answer, so a caller has a name to report; the program's file then
// wins, until the working folder has one too.
TEST(AircraftFileStart, TheWorkingFoldersFileElseTheOneBesideTheProgram) {
  TestFolder working, program;
  EXPECT_EQ(AircraftFile(working.Dir(), program.Dir()).Path(), ConfigPath(working.Dir()));
  EXPECT_EQ(AircraftFile(working.Dir(), "").Path(), ConfigPath(working.Dir()));
  program.Write("");
  EXPECT_EQ(AircraftFile(working.Dir(), program.Dir()).Path(), ConfigPath(program.Dir()));
  working.Write("");
  EXPECT_EQ(AircraftFile(working.Dir(), program.Dir()).Path(), ConfigPath(working.Dir()));
}

TEST(SaveAircraftFile, ReplacesTheStationsAndKeepsEverythingElse) {
  TestFolder folder;
  folder.Write(kOriginal);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
  const std::string text = folder.Read();
  // The station lines stand directly after the key that was kept in their section, while the
  // tool's section, which this file lacked, goes to the end after a blank line.
  EXPECT_EQ(text.rfind("// sample\r\n[weight_and_balance]\r\nmax_gross_weight = 9850\r\n"
                       "station_load.0=\"170,   6.15, -1.14, -0.16, Pilot\"\r\n"
                       "station_load.1=\"0,   6.15,  1.14, -1.16, Copilot\"\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("Baggage area r wing\"\r\n\r\n[fuel]\r\nLeftMain = -2.5, -6.0, -0.8, 95.0, 3.0\r\n"
                      "\r\n[ORVEX Weight Tool]\r\npweight1=170\r\n"),
            std::string::npos);
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(LoadAircraftFile, ReadsZeroWhereNothingIsStoredAndCreatesNothing) {
  TestFolder folder;
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
  EXPECT_EQ(folder.EntryCount(), 0);
  // A folder bearing the file's name can be neither read nor taken for a missing file, yet loading
  // still gives zeros.
  fs::create_directory(folder.File());
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
}

TEST(LoadAircraftFile, ReadsTheToolSection) {
  TestFolder folder;
  // Section and key names match in either letter case. The text abc leaves its weight at 0, 0x1A
  // is read as hexadecimal 26, and blanks and quotes around -5 are dropped. The last key,
  // pweight16, lands at index 15.
  folder.Write("[orvex weight tool]\nPWEIGHT1=170\npweight2=abc\npweight3=0x1A\npweight16 = \"-5\"\n");
  StationWeights expected{};
  expected[0] = 170;
  expected[2] = 26;
  expected[15] = -5;
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), expected);
}

TEST(SaveAircraftFile, KeepsEveryByteOfHugeAndUtf16Files) {
  // Livery sections over more than two of the 16 MiB pieces a file is read and written in.
  const std::string livery = "[fltsim.x]\r\ntitle = Halvard H-4 livery\r\nsim = Halvard_H4\r\n\r\n";
  const std::string tool = "[ORVEX Weight Tool]\r\npweight1=170\r\n";
  // Rounds 40 MiB up to whole sections: at 60 bytes each, 41,943,040 becomes 699,051 sections or
  // 41,943,060 bytes, so the tool's section starts on a line of its own.
  const std::size_t liveryBytes = ((40u << 20) + livery.size() - 1) / livery.size() * livery.size();
  std::string huge = livery;
  // The loop below doubles the string by appending it to itself, and the last step copies just the
  // remainder. With the final size reserved, the buffer is not moved on the way.
  huge.reserve(liveryBytes + tool.size());
  while (huge.size() < liveryBytes) huge.append(huge, 0, std::min(huge.size(), liveryBytes - huge.size()));
  huge += tool;
  // A single line of over 1 MiB between the section's header and its key; the key must still be
  // found behind it.
  const std::string longLine = "description = " + std::string(1u << 20, 'x') + "\r\n";
  // clang-format off
  const std::string cases[] = {
      std::move(huge),
      "[ORVEX Weight Tool]\r\n" + longLine + "pweight1=170\r\n",
      "\xFF\xFE[\0O\0R\0V\0E\0X\0 \0W\0e\0i\0g\0h\0t\0 \0T\0o\0o\0l\0]\0\r\0\n\0"
      "p\0w\0e\0i\0g\0h\0t\0001\0=\0001\0007\0000\0\r\0\n\0"s,
  };
  // clang-format on
  for (const std::string& original : cases) {
    TestFolder folder;
    folder.Write(original);
    const std::string path = ConfigPath(folder.Dir());
    EXPECT_EQ(LoadStationWeights(path)[0], 170);
    EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
    const std::string saved = folder.Read();
    // The stored pweight1 is already 170, the first weight being saved, so even that line stays as
    // it was and all additions follow the original bytes. Another first weight would break this
    // comparison.
    EXPECT_EQ(saved.compare(0, original.size(), original), 0);
    EXPECT_EQ(LoadStationWeights(path), SomeWeights());
    // Of these cases, the UTF-16 one alone begins with this byte. Its additions must be UTF-16
    // too: an odd size would mean that a code unit was cut. In the literal, \000 takes three octal
    // digits, so the 6 after it is a character, and the s suffix keeps the embedded zeros.
    if (original[0] == '\xFF') {
      EXPECT_EQ(saved.size() % 2, 0u);
      EXPECT_NE(saved.find("p\0w\0e\0i\0g\0h\0t\0006\0=\0-\0005\0\r\0\n\0"s), std::string::npos);
    }
  }
}

TEST(SaveAircraftFile, AFileThatIsNoFileReadsAsEmptyAndIsNotSaved) {
  TestFolder folder;
  // Reading this device never reaches an end, so the kind of file has to be settled before any
  // byte is read.
  ASSERT_TRUE(MakeSymbolicLink("/dev/zero", folder.File()));
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(LoadStationWeights(path), StationWeights{});
#ifdef _WIN32
  // Wine shows no file where a link leads to a device.
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kMissing);
#else
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kUnreadable);
#endif
  // The entry counted is the link itself, which the refused save leaves in place.
  EXPECT_EQ(folder.EntryCount(), 1);
}

#ifdef _WIN32
// Far more than this 32-bit program can hold; sparse, so it costs no disk.
TEST(SaveAircraftFile, AFileTooBigForMemoryReadsAsEmptyAndIsNotSaved) {
  TestFolder folder;
  HANDLE h = CreateFileW(folder.File().wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  LARGE_INTEGER size;
  size.QuadPart = 3LL << 30;
  const bool sized = SetFilePointerEx(h, size, nullptr, FILE_BEGIN) && SetEndOfFile(h);
  // The handle shares nothing, so it must be closed before the load below can open the file. The
  // outcome is asserted after that, since a failed assertion leaves the test at once and would
  // keep the handle open.
  CloseHandle(h);
  ASSERT_TRUE(sized);
  const std::string path = ConfigPath(folder.Dir());
  // The size plus one, 3,221,225,473, still fits a 32-bit size, so it is not cut to a small
  // number; it is the allocation that fails, and that must end as an unreadable file and not as a
  // crash.
  EXPECT_EQ(LoadStationWeights(path), StationWeights{});
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kUnreadable);
  EXPECT_EQ(fs::file_size(folder.File()), 3ull << 30);
  EXPECT_EQ(folder.EntryCount(), 1);
}
#endif

// The program in the working folder, the two spelt differently: one place looked in.
TEST(AircraftFileStart, TheProgramsFolderSpeltAnotherWayIsTheWorkingFolder) {
  TestFolder folder;
  // clang-format off
  const std::string spellings[] = {
      folder.Dir() + "/.",
      folder.Dir() + "/../" + folder.Path().filename().string(),
#ifdef _WIN32
      [&] {
        std::string upper = folder.Dir();
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a non-ASCII letter in the path could give.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
      }(),
#endif
  };
  // clang-format on
  for (const std::string& program : spellings) {
    const AircraftFile file(folder.Dir(), program);
    // An empty path says there is no second place to look in. A folder that really is another one
    // keeps its path, as the last check shows, even with no file in it.
    EXPECT_EQ(file.BesideProgramPath(), "") << program;
    EXPECT_EQ(file.Path(), ConfigPath(folder.Dir())) << program;
  }
  TestFolder other;
  EXPECT_EQ(AircraftFile(folder.Dir(), other.Dir()).BesideProgramPath(), ConfigPath(other.Dir()));
}

// The pieces of a save handed to the file in runs: every byte once and in order, whatever their
// sizes around the joining buffer's.
TEST(WriteJoined, HandsOverEveryByteOnceInOrder) {
  // Must equal kJoined in WriteJoined, or the cases no longer meet its edges. With kRun - 1, 1, 1
  // the first two pieces fill the buffer exactly and the third forces it out; with 10, kRun, 10
  // the large piece is handed over directly, after the 10 bytes waiting before it.
  constexpr std::size_t kRun = 1 << 16;
  const std::vector<std::vector<std::size_t>> cases = {
      {},
      {1, 2, 3},
      {kRun},
      {kRun - 1, 1, 1},
      {kRun + 1},
      {10, kRun, 10},
      {10, 3 * kRun, 5, kRun - 5, 7},
      {kRun / 2, kRun / 2, kRun / 2, 2 * kRun, 1},
  };
  for (const auto& sizes : cases) {
    std::vector<std::string> texts;
    std::string expected;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // Each piece has its own letter, so a swapped or repeated one shows in the result.
      texts.emplace_back(sizes[i], static_cast<char>('a' + i));
      expected += texts.back();
    }
    // The views are made once all the texts exist, since a growing vector may move its strings and
    // leave earlier views dangling.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    std::string written;
    EXPECT_TRUE(WriteJoined(pieces, [&](std::string_view run) {
      written.append(run);
      return true;
    }));
    EXPECT_EQ(written, expected) << sizes.size() << " pieces";
  }
}

// An edit at the top of a file of over 64 KiB whose last untouched run is longer than that: the
// saved file is the old one with the new values, nothing twice.
TEST(SaveAircraftFile, AFileOfManyRunsComesOutOnce) {
  StationWeights old{}, weights = SomeWeights();
  std::string liveries;
  for (int n = 0; liveries.size() < 200000; ++n) liveries += "[fltsim." + std::to_string(n) + "]\r\ntitle=H-4\r\n\r\n";
  // Builds both the file before the save and the one expected after it, so the two differ in the
  // weights alone. A 0 that becomes 170 moves all later bytes by two, so the long run of liveries
  // has to be written at a new offset.
  const auto file = [&](const StationWeights& w) {
    std::string text = "[weight_and_balance]\r\n";
    for (int i = 0; i < kStationCount; ++i)
      text += "station_load." + std::to_string(i) + "=\"" + std::to_string(w[i]) + kStationTails[i] + "\r\n";
    text += liveries + "[ORVEX Weight Tool]\r\n";
    for (int i = 0; i < kStationCount; ++i)
      text += "pweight" + std::to_string(i + 1) + "=" + std::to_string(w[i]) + "\r\n";
    return text;
  };
  TestFolder folder;
  folder.Write(file(old));
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), weights, Tails()), Status::kDone);
  // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not two texts of over
  // 200,000 bytes.
  EXPECT_TRUE(folder.Read() == file(weights))
      << "saved " << folder.Read().size() << " bytes, not " << file(weights).size();
}

}  // namespace
}  // namespace paxtrim
