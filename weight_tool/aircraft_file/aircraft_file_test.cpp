#include "aircraft_file.h"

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

std::ostream& operator<<(std::ostream& out, AircraftFile::Status status) {
  constexpr const char* kNames[] = {"done", "missing", "unreadable", "not editable", "refused", "stranded save file"};
  return out << kNames[static_cast<int>(status)];
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const char kOriginal[] =
    "// sample\r\n[weight_and_balance]\r\nmax_gross_weight = 9850\r\n"
    "station_load.0 = 180, -13.5, -1.0, 0   \r\n\r\n[fuel]\r\nLeftMain = -2.5, -6.0, -0.8, 95.0, 3.0\r\n";

StationTails Tails() {
  StationTails tails;
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
  return tails;
}

StationWeights SomeWeights() {
  StationWeights w{};
  w[0] = 170;
  w[5] = -5;
  w[13] = 400;
  return w;
}

void MakeReadOnly(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

using Status = AircraftFile::Status;

AircraftFile::Status Save(const std::string& path, const StationWeights& weights, const StationTails& tails) {
  return AircraftFile(path).Save(weights, tails);
}

StationWeights LoadStationWeights(const std::string& path) { return AircraftFile(path).Load().weights; }

TEST(ConfigPath, AppendsTheFileNameWithABackslash) {
  EXPECT_EQ(ConfigPath("C:\\Sim\\Halvard"), "C:\\Sim\\Halvard\\Aircraft.cfg");
  EXPECT_EQ(ConfigPath("D:\\"), "D:\\\\Aircraft.cfg");
}

TEST(SaveAircraftFile, AddsBothSectionsToAnEmptyFile) {
  TestFolder folder;
  folder.Write("");
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  const std::string text = folder.Read();
  EXPECT_EQ(text.rfind("[weight_and_balance]\r\nstation_load.0=\"170,   6.15, -1.14, -0.16, Pilot\"\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nstation_load.13=\"400, -14.60,   0.0, -0.81, Baggage area rear\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\n[ORVEX Weight Tool]\r\npweight1=170\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\npweight6=-5\r\n"), std::string::npos);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(SaveAircraftFile, NeverCreatesAMissingFile) {
  TestFolder folder;
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kMissing);
  EXPECT_EQ(folder.EntryCount(), 0);
}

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

struct FailureCase {
  const char* name;
  void (*arrange)(const TestFolder&);
  const char* subfolder;  // where the tool runs, inside the test folder
  Status status = Status::kRefused;
};

// clang-format off
const FailureCase kFailures[] = {
    {"read-only file", [](const TestFolder& f) { f.Write(kOriginal), MakeReadOnly(f.File()); }, ""},
    {"missing folder", [](const TestFolder&) {}, "gone", Status::kMissing},
    {"directory in the way", [](const TestFolder& f) { fs::create_directory(f.File()); }, "", Status::kUnreadable},
    {"UTF-16 of odd length", [](const TestFolder& f) { f.Write("\xFF\xFE[\0S\0]\0\n"s); }, "", Status::kNotEditable},
    {"read-only file through a link",
     [](const TestFolder& f) {
       f.Write(kOriginal, "real.cfg"), MakeReadOnly(f.File("real.cfg"));
       ASSERT_TRUE(MakeSymbolicLink("real.cfg", f.File()));
     },
     ""},
};
// clang-format on

TEST(SaveAircraftFile, FailsWholeAndLeavesTheFolderAsItWas) {
  for (const FailureCase& c : kFailures) {
    TestFolder folder;
    c.arrange(folder);
    const bool hadFile = fs::is_regular_file(folder.File());
    const std::string before = hadFile ? folder.Read() : "";
    const int entries = folder.EntryCount();
    const std::string dir = *c.subfolder ? (folder.Path() / c.subfolder).string() : folder.Dir();
    const std::string path = ConfigPath(dir);
    EXPECT_EQ(Save(path, SomeWeights(), Tails()), c.status) << c.name;
    EXPECT_EQ(folder.EntryCount(), entries) << c.name;
    if (hadFile) {
      EXPECT_EQ(folder.Read(), before) << c.name;
    }
  }
}

TEST(SaveAircraftFile, WritesAgainOnceTheFileIsWritable) {
  TestFolder folder;
  folder.Write(kOriginal);
  MakeReadOnly(folder.File());
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kRefused);
  fs::permissions(folder.File(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
}

TEST(LoadAircraftFile, ReadsZeroWhereNothingIsStoredAndCreatesNothing) {
  TestFolder folder;
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
  EXPECT_EQ(folder.EntryCount(), 0);
  fs::create_directory(folder.File());
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
}

TEST(LoadAircraftFile, ReadsTheToolSection) {
  TestFolder folder;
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
  const std::size_t liveryBytes = ((40u << 20) + livery.size() - 1) / livery.size() * livery.size();
  std::string huge = livery;
  huge.reserve(liveryBytes + tool.size());
  while (huge.size() < liveryBytes) huge.append(huge, 0, std::min(huge.size(), liveryBytes - huge.size()));
  huge += tool;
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
    EXPECT_EQ(saved.compare(0, original.size(), original), 0);
    EXPECT_EQ(LoadStationWeights(path), SomeWeights());
    if (original[0] == '\xFF') {
      EXPECT_EQ(saved.size() % 2, 0u);
      EXPECT_NE(saved.find("p\0w\0e\0i\0g\0h\0t\0006\0=\0-\0005\0\r\0\n\0"s), std::string::npos);
    }
  }
}

TEST(SaveAircraftFile, WritesThroughASymbolicLinkAndKeepsIt) {
  for (const bool targetExists : {true, false}) {
    TestFolder folder;
    fs::create_directory(folder.Path() / "real");
    folder.Write(kOriginal, "real/Aircraft.cfg");
    ASSERT_TRUE(MakeSymbolicLink("real/Aircraft.cfg", folder.File()));
    if (!targetExists) fs::remove(folder.File("real/Aircraft.cfg"));
    // The save edits an existing file only; Wine shows no link that leads nowhere.
    if (!targetExists) {
#ifdef _WIN32
      EXPECT_FALSE(AircraftFile(ConfigPath(folder.Dir())).Exists());
      EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kMissing);
#else
      EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kUnreadable);
#endif
      EXPECT_FALSE(fs::exists(folder.File("real/Aircraft.cfg")));
      continue;
    }
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    const std::string real = folder.Read("real/Aircraft.cfg");
    EXPECT_EQ(real.rfind("// sample\r\n", 0), 0u);
    EXPECT_EQ(LoadStationWeights(ConfigPath((folder.Path() / "real").string())), SomeWeights());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "real"), {}), 1);
    EXPECT_EQ(folder.EntryCount(), 2);
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(folder.File()));
#endif
  }
}

TEST(SaveAircraftFile, WorksInAFolderNamedOutsideTheAnsiCodePage) {
  TestFolder folder;
  const std::string name = "uni-\xE9\xA3\x9B\xE8\xA1\x8C\xE6\xA9\x9F";  // UTF-8
  const fs::path sub = folder.Path() / fs::u8path(name);
  fs::create_directory(sub);
  std::ofstream(sub / "Aircraft.cfg", std::ios::binary) << "[ORVEX Weight Tool]\r\npweight1=170\r\n";
  const std::string path = ConfigPath(folder.Dir() + "\\" + name);
  EXPECT_EQ(LoadStationWeights(path)[0], 170);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  MakeReadOnly(sub / "Aircraft.cfg");
  EXPECT_EQ(Save(path, StationWeights{}, Tails()), Status::kRefused);
}

TEST(SaveAircraftFile, AFileThatIsNoFileReadsAsEmptyAndIsNotSaved) {
  TestFolder folder;
  ASSERT_TRUE(MakeSymbolicLink("/dev/zero", folder.File()));
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(LoadStationWeights(path), StationWeights{});
#ifdef _WIN32
  // Wine shows no file where a link leads to a device.
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kMissing);
#else
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kUnreadable);
#endif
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
  CloseHandle(h);
  ASSERT_TRUE(sized);
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(LoadStationWeights(path), StationWeights{});
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kUnreadable);
  EXPECT_EQ(fs::file_size(folder.File()), 3ull << 30);
  EXPECT_EQ(folder.EntryCount(), 1);
}

std::wstring SecurityText(const std::wstring& file) {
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

void SetAccessList(const std::wstring& file, const wchar_t* list) {
  PSECURITY_DESCRIPTOR sd = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &sd, nullptr));
  const bool set = SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, sd);
  LocalFree(sd);
  ASSERT_TRUE(set);
}

TEST(SaveAircraftFile, KeepsTheFilesAttributesAndSecurity) {
  // One list that lets everyone read and one that does not: whatever a new file would get by
  // default, one of the two differs from it.
  for (const wchar_t* list : {L"D:P(A;;FA;;;BA)(A;;FR;;;WD)", L"D:P(A;;FA;;;BA)"}) {
    SCOPED_TRACE(testing::Message() << list);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::wstring file = folder.File().wstring();
    SetAccessList(file, list);
    const std::wstring security = SecurityText(file);
    ASSERT_NE(security, L"?");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(SecurityText(file), security);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
  }
}

// With a second name elsewhere the old file is left whole to it, and the new one is given the
// old one's attributes.
TEST(SaveAircraftFile, AFileWithASecondNameKeepsItsAttributes) {
  TestFolder folder;
  TestFolder elsewhere;
  folder.Write(kOriginal);
  fs::create_hard_link(folder.File(), elsewhere.File());
  const std::wstring file = folder.File().wstring();
  constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), kMarks | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_EQ(GetFileAttributesW(file.c_str()) & kMarks, kMarks);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(GetFileAttributesW(file.c_str()) & kMarks, kMarks);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
  EXPECT_EQ(elsewhere.Read(), kOriginal);
}

TEST(SaveAircraftFile, FailsOnAFileAnotherProgramHoldsLocked) {
  TestFolder folder;
  folder.Write(kOriginal);
  HANDLE lock = CreateFileA(folder.File().string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kUnreadable);
  CloseHandle(lock);
  EXPECT_EQ(folder.Read(), kOriginal);
  EXPECT_EQ(folder.EntryCount(), 1);
}

// A save of another program holds the file for a moment; the start waits it out, and tells the
// user of one held for good.
TEST(LoadAircraftFile, WaitsForAFileAnotherProgramHoldsForAMoment) {
  const struct {
    const char* how;
    bool byteLock;
    bool released;
  } cases[] = {{"open unshared, released", false, true},
               {"locked range, released", true, true},
               {"open unshared for good", false, false}};
  for (const auto& c : cases) {
    TestFolder folder;
    folder.Write("[ORVEX Weight Tool]\r\npweight1=170\r\n");
    HANDLE held = CreateFileA(folder.File().string().c_str(), GENERIC_READ | GENERIC_WRITE,
                              c.byteLock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.how;
    OVERLAPPED at = {};
    if (c.byteLock) {
      ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1 << 20, 0, &at)) << c.how;
    }
    std::thread release;
    if (c.released) {
      release = std::thread([held] {
        Sleep(400);
        CloseHandle(held);
      });
    }
    const AircraftFile::Loaded read = AircraftFile(ConfigPath(folder.Dir())).Load();
    if (release.joinable()) {
      release.join();
    } else {
      CloseHandle(held);
    }
    EXPECT_EQ(read.status, c.released ? Status::kDone : Status::kUnreadable) << c.how;
    EXPECT_EQ(read.weights[0], c.released ? 170 : 0) << c.how;
  }
}

// Another program reading the file, sharing no more than the listed access with others.
TEST(SaveAircraftFile, RefusesAFileAnotherProgramHoldsOpenAndLeavesNothingBeside) {
  for (const DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
    SCOPED_TRACE(testing::Message() << "share " << share);
    TestFolder folder;
    folder.Write(kOriginal);
    HANDLE reader =
        CreateFileW(folder.File().wstring().c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // Unshared, it cannot be read either.
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), share ? Status::kRefused : Status::kUnreadable);
    EXPECT_EQ(folder.EntryCount(), 1);
    CloseHandle(reader);
    EXPECT_EQ(folder.Read(), kOriginal);
  }
}

// A folder of the given length, made whole by the wide calls.
fs::path LongFolder(const TestFolder& folder, std::size_t length) {
  std::wstring path = folder.Path().wstring();
  while (path.size() < length) {
    path += L"\\" + std::wstring(std::min<std::size_t>(40, length - path.size()), L'd');
    CreateDirectoryW(path.c_str(), nullptr);
  }
  return path;
}
#else
fs::path LongFolder(const TestFolder& folder, std::size_t length) {
  std::string path = folder.Dir();
  while (path.size() < length) path += "/" + std::string(std::min<std::size_t>(40, length - path.size()), 'd');
  fs::create_directories(path);
  return path;
}
#endif

// The host's mode and owner of a file, as its stat gives them ("640 1000 1000").
std::string HostStat(const fs::path& file) {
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

// Sets the host's mode, and an owner other than the saver's where the saver may (as root).
void SetHostModeAndOwner(const fs::path& file, const char* mode) {
#ifdef _WIN32
  ASSERT_TRUE(HostShell("chmod " + std::string(mode) + " '" + HostName(file) + "'; chown 65534:65534 '" +
                        HostName(file) + "' 2>/dev/null"));
#else
  ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8))), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
#endif
}

// A flush of the save fails, as on a failing disk or a full share. The first flush is the save
// file's; on Windows the second is the old file's own, once it takes the new bytes under its
// second name.
TEST(SaveAircraftFile, AFlushThatFailsLeavesTheFileAsItWas) {
#ifdef _WIN32
  const int kFlushes[] = {1, 2};
#else
  const int kFlushes[] = {1};
#endif
  for (const int failing : kFlushes) {
    SCOPED_TRACE(testing::Message() << "flush " << failing);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::string mode = HostStat(folder.File());
    platform_answers::flushes = 0;
    platform_answers::failingFlush = failing;
    const AircraftFile::Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
    platform_answers::failingFlush = 0;
    EXPECT_GE(platform_answers::flushes, failing);
    EXPECT_EQ(status, Status::kRefused);
    EXPECT_EQ(folder.Read(), kOriginal);
    EXPECT_EQ(HostStat(folder.File()), mode);
    EXPECT_EQ(folder.EntryCount(), 1);
  }
}

TEST(SaveAircraftFile, KeepsTheFilesHostModeAndOwner) {
  for (const char* mode : {"600", "640", "644"}) {
    SCOPED_TRACE(mode);
    TestFolder folder;
    folder.Write(kOriginal);
    SetHostModeAndOwner(folder.File(), mode);
    const std::string before = HostStat(folder.File());
    ASSERT_EQ(before.rfind(std::string(mode) + " ", 0), 0u) << before;
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_EQ(HostStat(folder.File()), before);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
    EXPECT_EQ(folder.EntryCount(), 1);
  }
}

// Holds a save file as a save in progress does: shut to other savers on Windows, locked here.
class SaveInProgress {
 public:
  explicit SaveInProgress(const fs::path& file) {
#ifdef _WIN32
    h_ = CreateFileW(file.wstring().c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                     nullptr);
    held_ = h_ != INVALID_HANDLE_VALUE;
#else
    fd_ = open(file.c_str(), O_RDWR | O_CLOEXEC);
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
#endif
  }
  ~SaveInProgress() {
#ifdef _WIN32
    if (held_) CloseHandle(h_);
#else
    if (fd_ >= 0) close(fd_);
#endif
  }
  bool Held() const { return held_; }

 private:
#ifdef _WIN32
  HANDLE h_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

const char kSaveFile[] = "Aircraft.cfg.paxtrim-save";

const char kKeepName[] = "Aircraft.cfg.paxtrim-keep";

// What a save of kOriginal writes: a whole save file.
std::string WholeSave(const StationWeights& weights = SomeWeights()) {
  TestFolder folder;
  folder.Write(kOriginal);
  EXPECT_EQ(Save(ConfigPath(folder.Dir()), weights, Tails()), Status::kDone);
  return folder.Read();
}

// A link's target in another test folder, as the link's folder reaches it.
std::string Relative(const fs::path& target, const TestFolder& from) {
  return fs::relative(target, from.Path()).generic_string();
}

bool ReadOnly(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Where the file is missing, only a whole save file that is plainly the one beside it takes its
// place; anything else stays as it is, no file is made of it, and a save names it.
TEST(LoadAircraftFile, PutsOnlyAWholeSaveFileInTheMissingFilesPlace) {
  const std::string whole = WholeSave();
  // clang-format off
  const struct {
    const char* name;
    std::string bytes;
    bool taken;
  } cases[] = {
      {"whole", whole, true},
      {"empty", "", false},
      {"cut short", whole.substr(0, whole.size() / 2), false},
      {"cut before its last weight", whole.substr(0, whole.rfind("pweight16")), false},
      {"noise", std::string(3000, '\x9c'), false},
      {"the tool's section alone", "[ORVEX Weight Tool]\r\npweight1=170\r\n", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    folder.Write(c.bytes, kSaveFile);
    const std::string path = ConfigPath(folder.Dir());
    EXPECT_EQ(LoadStationWeights(path), c.taken ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.EntryCount(), 1);
    if (c.taken) {
      EXPECT_EQ(folder.Read(), whole);
      continue;
    }
    EXPECT_EQ(folder.Read(kSaveFile), c.bytes);
    EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kStrandedSaveFile);
    EXPECT_EQ(AircraftFile(path).StrandedSaveFile(), path + ".paxtrim-save");
    EXPECT_EQ(folder.Read(kSaveFile), c.bytes);
    EXPECT_FALSE(fs::exists(folder.File()));
  }
}

// A whole save file that is a link, or a second name of another file, is not the save file.
TEST(LoadAircraftFile, NeverTakesASaveFileThatIsALinkOrASecondName) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    TestFolder folder, elsewhere;
    elsewhere.Write(WholeSave(), "kept.cfg");
    if (symbolic) {
      ASSERT_TRUE(MakeSymbolicLink(Relative(elsewhere.File("kept.cfg"), folder), folder.File(kSaveFile)));
    } else {
      fs::create_hard_link(elsewhere.File("kept.cfg"), folder.File(kSaveFile));
    }
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), StationWeights{});
    EXPECT_FALSE(fs::exists(folder.File()));
    EXPECT_EQ(elsewhere.Read("kept.cfg"), WholeSave());
  }
}

// What a save that died, or something else, left at the tool's names beside an existing file:
// removed only where it is a plain file with one name that nothing holds, else left as it is.
struct LeftoverCase {
  const char* name;
  void (*arrange)(const TestFolder& folder, const TestFolder& elsewhere);
  const char* stays;  // a name that must hold the same bytes afterwards, in the folder or elsewhere
  bool staysElsewhere;
};

// clang-format off
const LeftoverCase kLeftovers[] = {
    {"a save file cut short", [](const TestFolder& f, const TestFolder&) { f.Write(std::string(100000, 'x'), kSaveFile); },
     nullptr, false},
    {"a read-only save file",
     [](const TestFolder& f, const TestFolder&) {
       f.Write("left", kSaveFile);
       MakeReadOnly(f.File(kSaveFile));
     },
     kSaveFile, false},
    {"the save file as a link to a read-only file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       MakeReadOnly(e.File("victim.cfg"));
       ASSERT_TRUE(MakeSymbolicLink(Relative(e.File("victim.cfg"), f), f.File(kSaveFile)));
     },
     "victim.cfg", true},
    {"the save file as a second name of a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       fs::create_hard_link(e.File("victim.cfg"), f.File(kSaveFile));
     },
     "victim.cfg", true},
    {"the save file as a second name of the file itself",
     [](const TestFolder& f, const TestFolder&) { fs::create_hard_link(f.File(), f.File(kSaveFile)); }, kSaveFile,
     false},
    {"the keep name as a link to a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       ASSERT_TRUE(MakeSymbolicLink(Relative(e.File("victim.cfg"), f), f.File(kKeepName)));
     },
     "victim.cfg", true},
    {"the keep name as a second name of a file elsewhere",
     [](const TestFolder& f, const TestFolder& e) {
       e.Write("another's", "victim.cfg");
       fs::create_hard_link(e.File("victim.cfg"), f.File(kKeepName));
     },
     "victim.cfg", true},
    {"a folder at the save file's name",
     [](const TestFolder& f, const TestFolder&) { fs::create_directory(f.File(kSaveFile)); }, nullptr, false},
};
// clang-format on

TEST(SaveAircraftFile, TouchesNothingAtItsNamesThatIsNotItsOwn) {
  for (const LeftoverCase& c : kLeftovers) {
    SCOPED_TRACE(c.name);
    TestFolder folder, elsewhere;
    folder.Write(kOriginal);
    c.arrange(folder, elsewhere);
    const TestFolder& keeper = c.staysElsewhere ? elsewhere : folder;
    const std::string kept = c.stays ? keeper.Read(c.stays) : "";
    const bool readOnly = c.stays && ReadOnly(keeper.File(c.stays));
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
    if (c.stays) {
      EXPECT_EQ(keeper.Read(c.stays), kept);
      EXPECT_EQ(ReadOnly(keeper.File(c.stays)), readOnly);
    } else if (!fs::is_directory(folder.File(kSaveFile))) {
      EXPECT_FALSE(fs::exists(folder.File(kSaveFile)));
    }
    // A second save leaves nothing of its own either.
    const int entries = folder.EntryCount();
    EXPECT_EQ(Save(ConfigPath(folder.Dir()), SomeWeights(), Tails()), Status::kDone);
    EXPECT_LE(folder.EntryCount(), entries);
  }
}

#ifdef _WIN32
// A save that died with the old file under its second name: the next start gives it back its name
// with the newest bytes, so that the file keeps what it had; one that died just after making the
// second name leaves only that name, which goes.
TEST(LoadAircraftFile, FinishesASaveThatDiedWhileTheOldFileWasUnderItsSecondName) {
  for (const bool renamed : {true, false}) {
    SCOPED_TRACE(renamed ? "new file in place" : "second name only");
    TestFolder folder;
    const std::string newest = WholeSave();
    folder.Write(renamed ? newest : kOriginal);
    if (renamed) {
      folder.Write(std::string(kOriginal).substr(0, 40), kKeepName);  // the old file, cut mid-rewrite
      ASSERT_TRUE(SetFileAttributesW(folder.File(kKeepName).wstring().c_str(), FILE_ATTRIBUTE_HIDDEN));
    } else {
      ASSERT_TRUE(CreateHardLinkW(folder.File(kKeepName).wstring().c_str(), folder.File().wstring().c_str(), nullptr));
    }
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), renamed ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(folder.Read(), renamed ? newest : kOriginal);
    // The old file's self: the attribute it had comes back with it.
    EXPECT_EQ((GetFileAttributesW(folder.File().wstring().c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0, renamed);
  }
}

// The file itself, whatever its name: its volume and index.
std::string FileSelf(const fs::path& file) {
  HANDLE h = CreateFileW(file.wstring().c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!known) return "?";
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) + ":" +
         std::to_string(info.nFileIndexLow);
}

// Another program, a scanner say, holds the file without sharing its deletion while the save
// renames it, and Windows refuses the rename with one error or the other; or it holds the old
// file under its second name past the save's wait. Held for a moment, the save waits it out; held
// for good at the first rename, nothing changes; held for good after the new file took the name,
// the save is done, and the old file keeps its second name, under which the next start gives it
// the new bytes and its own name back. Either way the name ends up on the old file's self.
TEST(SaveAircraftFile, ARenameAnotherProgramHoldsUpIsWaitedOutOrFinishedAtTheNextStart) {
  // clang-format off
  const struct {
    const char* name;
    platform_answers::RefusedRenames refused;
    bool oldFileHeld;
    Status status;
    bool keptForTheNextStart;
  } cases[] = {
      {"new file's rename, sharing violation for a moment", {1, 2, ERROR_SHARING_VIOLATION}, false, Status::kDone, false},
      {"new file's rename, access denied for a moment", {1, 2, ERROR_ACCESS_DENIED}, false, Status::kDone, false},
      {"old file's rename back, sharing violation for a moment", {2, 2, ERROR_SHARING_VIOLATION}, false, Status::kDone,
       false},
      {"new file's rename, for good", {1, 1000, ERROR_SHARING_VIOLATION}, false, Status::kRefused, false},
      {"old file's rename back, for good", {2, 1000, ERROR_SHARING_VIOLATION}, false, Status::kDone, true},
      {"old file held under its second name", {}, true, Status::kDone, true},
  };
  // clang-format on
  const std::string whole = WholeSave();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    folder.Write(kOriginal);
    const std::wstring file = folder.File().wstring();
    SetAccessList(file, L"D:P(A;;FA;;;BA)(A;;FR;;;WD)");
    const std::wstring security = SecurityText(file);
    const std::string self = FileSelf(folder.File());
    platform_answers::renames = 0;
    platform_answers::refusedRenames = c.refused;
    if (c.oldFileHeld) platform_answers::heldUnshared = fs::path(kKeepName).wstring();
    const Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
    platform_answers::refusedRenames = {};
    platform_answers::heldUnshared.clear();
    EXPECT_GE(platform_answers::renames, c.refused.from);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(folder.Read(), c.status == Status::kDone ? whole : kOriginal);
    EXPECT_EQ(fs::exists(folder.File(kKeepName)), c.keptForTheNextStart);
    // The next start.
    EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())),
              c.status == Status::kDone ? SomeWeights() : StationWeights{});
    EXPECT_EQ(folder.Read(), c.status == Status::kDone ? whole : kOriginal);
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(FileSelf(folder.File()), self);
    EXPECT_EQ(SecurityText(file), security);
  }
}

// With a second name elsewhere the new file takes the old one's place and its access list, read
// back, where Windows gives it; under Wine, where a copied list would set the host's mode, it
// keeps what a new file gets.
TEST(SaveAircraftFile, AFileWithASecondNameGivesTheNewOneItsAccessListOnWindows) {
  for (const wchar_t* list : {L"D:P(A;;FA;;;BA)(A;;FR;;;WD)", L"D:P(A;;FA;;;BA)"}) {
    for (const bool windows : {true, false}) {
      SCOPED_TRACE(testing::Message() << list << (windows ? " on Windows" : " under Wine"));
      TestFolder folder, elsewhere;
      folder.Write(kOriginal);
      fs::create_hard_link(folder.File(), elsewhere.File());
      const std::wstring file = folder.File().wstring();
      SetAccessList(file, list);
      const std::wstring security = SecurityText(file);
      folder.Write("", "new.cfg");
      const std::string newFileMode = HostStat(folder.File("new.cfg"));
      fs::remove(folder.File("new.cfg"));
      platform_answers::asWindows = windows;
      const Status status = Save(ConfigPath(folder.Dir()), SomeWeights(), Tails());
      platform_answers::asWindows = false;
      EXPECT_EQ(status, Status::kDone);
      EXPECT_EQ(LoadStationWeights(ConfigPath(folder.Dir())), SomeWeights());
      EXPECT_EQ(elsewhere.Read(), kOriginal);
      if (windows) {
        EXPECT_EQ(SecurityText(file), security);
      } else {
        EXPECT_EQ(HostStat(folder.File()), newFileMode);
      }
    }
  }
}
#endif

// A save file another save holds is that save's, whether or not the target is there yet.
TEST(SaveAircraftFile, LeavesASaveFileThatAnotherSaveHolds) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists);
    TestFolder folder;
    if (targetExists) folder.Write(kOriginal);
    const std::string partial = "[weight_and_balance]\r\nstation_lo";
    folder.Write(partial, kSaveFile);
    const std::string path = ConfigPath(folder.Dir());
    {
      SaveInProgress other(folder.File(kSaveFile));
      ASSERT_TRUE(other.Held());
      EXPECT_EQ(LoadStationWeights(path), StationWeights{});
      // Where the file is missing, the save says where the last save is.
      EXPECT_EQ(Save(path, SomeWeights(), Tails()), targetExists ? Status::kRefused : Status::kStrandedSaveFile);
    }
    EXPECT_EQ(folder.Read(kSaveFile), partial);
    EXPECT_EQ(fs::exists(folder.File()), targetExists);
    if (targetExists) {
      EXPECT_EQ(folder.Read(), kOriginal);
    }
    EXPECT_EQ(folder.EntryCount(), targetExists ? 2 : 1);
  }
}

// On a case-sensitive file system (the host's, under Wine) both names can be there.
TEST(SaveAircraftFile, ReplacesTheFileOfItsExactNameBesideOneOfAnotherCase) {
  TestFolder folder;
  folder.Write(std::string(kOriginal) + "[ORVEX Weight Tool]\r\npweight1=170\r\n");
  const std::string other = "[ORVEX Weight Tool]\r\npweight1=99\r\n";
#ifdef _WIN32
  folder.Write(other, "other.cfg");
  const std::string hostDir = HostName(folder.Path());
  ASSERT_TRUE(HostShell("mv '" + hostDir + "/other.cfg' '" + hostDir + "/aircraft.cfg'"));
#else
  folder.Write(other, "aircraft.cfg");
#endif
  ASSERT_EQ(folder.EntryCount(), 2);
  const std::string path = ConfigPath(folder.Dir());
  EXPECT_EQ(LoadStationWeights(path)[0], 170);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Aircraft.cfg", "aircraft.cfg"}));
  EXPECT_EQ(TestFolder::ReadFile(folder.Path() / "aircraft.cfg"), other);
}

// The tool edits a file that is there; a long path's file is made by the calls that take one.
void CreateEmptyFile(const std::string& path) {
#ifdef _WIN32
  HANDLE file =
      CreateFileW((L"\\\\?\\" + fs::path(path).wstring()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
#else
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  std::FILE* file = std::fopen(native.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
#endif
}

#ifdef _WIN32
// Windows' limit on a path in its plain form, which Wine does not have, for as long as it stands.
struct PlainPathLimit {
  PlainPathLimit() { platform_answers::plainPathLimit = true; }
  ~PlainPathLimit() { platform_answers::plainPathLimit = false; }
};

// Another program's lock of a range of the file, as Windows enforces it on reads: a lock let go
// within a moment is waited out by the start and by the save, also one let go between the read it
// stopped and the look at whether the file is held; one that stays makes the file unreadable. (A
// save over a file it cannot read is refused alike for any cause.)
TEST(LoadAircraftFile, WaitsOutARangeThatAnotherProgramLocksForAMoment) {
  // Until lifted, however long the start waits: the tick count's farthest ahead.
  constexpr std::uint32_t kForGood = 0x7FFFFFFF;
  TestFolder folder;
  folder.Write(WholeSave());
  const std::string path = ConfigPath(folder.Dir());
  platform_answers::readsLockedUntil = GetTickCount() + 300;
  const AircraftFile::Loaded loaded = AircraftFile(path).Load();
  platform_answers::lockedReads = 1;
  const AircraftFile::Loaded letGoAtOnce = AircraftFile(path).Load();
  platform_answers::readsLockedUntil = GetTickCount() + 300;
  const Status saved = Save(path, StationWeights{}, Tails());
  const StationWeights savedWeights = LoadStationWeights(path);
  platform_answers::lockedReads = 1;
  const Status savedLetGoAtOnce = Save(path, SomeWeights(), Tails());
  platform_answers::readsLockedUntil = GetTickCount() + kForGood;
  const AircraftFile::Loaded stillLocked = AircraftFile(path).Load();
  platform_answers::readsLockedUntil = 0;
  platform_answers::lockedReads = 0;
  EXPECT_EQ(loaded.status, Status::kDone);
  EXPECT_EQ(loaded.weights, SomeWeights());
  EXPECT_EQ(letGoAtOnce.status, Status::kDone);
  EXPECT_EQ(letGoAtOnce.weights, SomeWeights());
  EXPECT_EQ(saved, Status::kDone);
  EXPECT_EQ(savedWeights, StationWeights{});
  EXPECT_EQ(savedLetGoAtOnce, Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  EXPECT_EQ(folder.EntryCount(), 1);
  EXPECT_EQ(stillLocked.status, Status::kUnreadable);
}
#endif

TEST(SaveAircraftFile, WorksWhereThePathIsLongerThanMaxPath) {
#ifdef _WIN32
  const PlainPathLimit limit;
#endif
  TestFolder folder;
  const fs::path dir = LongFolder(folder, 250);
  const std::string path = ConfigPath(dir.string());
  ASSERT_GT(path.size(), 260u);
  CreateEmptyFile(path);
  EXPECT_EQ(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), SomeWeights());
  StationWeights changed = SomeWeights();
  changed[1] = 180;
  EXPECT_EQ(Save(path, changed, Tails()), Status::kDone);
  EXPECT_EQ(LoadStationWeights(path), changed);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

#ifdef _WIN32
// A save file whose name just passes MAX_PATH while the file's own does not, and one whose both
// do: found and taken either way, and the file saved after, under Windows' limit on plain paths.
TEST(LoadAircraftFile, TakesAWholeSaveFileWhoseNameIsNearMaxPath) {
  const PlainPathLimit limit;
  const std::string whole = WholeSave();
  for (std::size_t length = 233; length <= 248; ++length) {
    SCOPED_TRACE(length);
    TestFolder folder;
    const fs::path dir = LongFolder(folder, length);
    const std::string path = ConfigPath(dir.string());
    std::ofstream(fs::path(dir) / kSaveFile, std::ios::binary) << whole;
    EXPECT_EQ(LoadStationWeights(path), SomeWeights()) << path.size();
    EXPECT_EQ(TestFolder::ReadFile(fs::path(dir) / "Aircraft.cfg"), whole);
    EXPECT_EQ(Save(path, StationWeights{}, Tails()), Status::kDone);
    EXPECT_EQ(LoadStationWeights(path), StationWeights{});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
  }
}
#endif

// A link at the file's name into a folder that is not there: nothing to read, and a save makes
// neither the folder nor the file.
TEST(SaveAircraftFile, MakesNoFolderBehindALinkThatLeadsNowhere) {
  TestFolder folder;
#ifdef _WIN32
  // Made by the host's own ln: a link that leads nowhere is not seen under Wine.
  ASSERT_TRUE(HostShell("ln -s gone/Aircraft.cfg '" + HostName(folder.File()) + "'"));
#else
  fs::create_symlink("gone/Aircraft.cfg", folder.File());
#endif
  const std::string path = ConfigPath(folder.Dir());
  const AircraftFile::Loaded loaded = AircraftFile(path).Load();
  EXPECT_EQ(loaded.weights, StationWeights{});
  EXPECT_NE(loaded.status, Status::kDone);
  EXPECT_NE(Save(path, SomeWeights(), Tails()), Status::kDone);
  EXPECT_FALSE(fs::exists(folder.Path() / "gone"));
}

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
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
      }(),
#endif
  };
  // clang-format on
  for (const std::string& program : spellings) {
    const AircraftFile file(folder.Dir(), program);
    EXPECT_EQ(file.BesideProgramPath(), "") << program;
    EXPECT_EQ(file.Path(), ConfigPath(folder.Dir())) << program;
  }
  TestFolder other;
  EXPECT_EQ(AircraftFile(folder.Dir(), other.Dir()).BesideProgramPath(), ConfigPath(other.Dir()));
}

// The pieces of a save handed to the file in runs: every byte once and in order, whatever their
// sizes around the joining buffer's.
TEST(WriteJoined, HandsOverEveryByteOnceInOrder) {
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
      texts.emplace_back(sizes[i], static_cast<char>('a' + i));
      expected += texts.back();
    }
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
  EXPECT_TRUE(folder.Read() == file(weights))
      << "saved " << folder.Read().size() << " bytes, not " << file(weights).size();
}

}  // namespace
}  // namespace paxtrim
