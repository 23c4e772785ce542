// Our reader and save against the platform's own reader, GetPrivateProfileStringA, on
// generated hostile Aircraft.cfg files: the same value for every key asked, after a save all
// sixteen stations and weights visible, and every other key the platform reads unchanged. Run
// in the ANSI code page of the Windows locale Wine is given (PAXTRIM_CODE_PAGE says which that
// must be). PAXTRIM_PLATFORM_FUZZ_SECONDS=N keeps generating files from fresh seeds for N seconds
// (`make fuzz-platform`).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "aircraft_file.h"
#include "code_pages.h"
#include "ini_read_back.h"
#include "system_code_page.h"
#include "test_folder.h"

namespace paxtrim {
namespace {

using namespace std::string_literals;

const char* const kSections[] = {"weight_and_balance", "ORVEX Weight Tool"};

std::string HighBytes() {
  std::string bytes;
  for (int b = 0x80; b < 0x100; ++b) bytes += static_cast<char>(b);
  return bytes;
}
const std::string kHighBytes = HighBytes();

std::string Key(int section, int i) {
  return section == 0 ? "station_load." + std::to_string(i) : "pweight" + std::to_string(i + 1);
}

// One generated file: its lines as single-byte text, then put into an encoding.
class HostileText {
 public:
  explicit HostileText(std::uint32_t seed) : random_(seed) {}

  std::string Make() {
    std::string text;
    const int lines = Pick(40) + 1;
    for (int i = 0; i < lines; ++i) text += Line() + MaybeLeadByte(3) + LineEnd(i + 1 == lines);
    return Encode(text);
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int percent) { return Pick(100) < percent; }

  std::string Blanks() {
    static const char* const kBlanks[] = {"", "", "", " ", "\t", "  ", "\v", "\f", "\x1A", "\xA0", " \t\x1A", "\x01"};
    return kBlanks[Pick(12)];
  }

  // Characters of two bytes of the code pages of double bytes, many with a second byte that is a
  // bracket or a backslash in ASCII; single bytes in 1252. 0xA1 to 0xDF lead in 936, 949 and 950
  // but not in 932.
  std::string DoubleBytes() {
    static const char kLeads[] = "\x81\x83\x8E\x97\x9F\xE0\xFC\xA1\xB0\xFE";
    static const char kSeconds[] = "\x5B\x5C\x5D\x5D\x40\x7E\x80\xA1\xFC";
    std::string out;
    for (int n = Pick(4); n >= 0; --n) out += kLeads[Pick(10)], out += kSeconds[Pick(9)];
    return out;
  }
  // A lead byte, which takes the byte after it, whatever that is but NUL.
  std::string LeadByte() { return Chance(70) ? "\x81" : "\xA1"; }
  std::string MaybeLeadByte(int percent) { return Chance(percent) ? LeadByte() : ""; }

  std::string Cased(std::string name) {
    for (char& c : name)
      if (Chance(20) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
  }

  std::string SectionName() {
    if (Chance(15)) {
      static const char* const kOthers[] = {
          "fuel", "", "S", "weight_and_balance]", "weight and balance", "ORVEX Weight Tool ; see [notes"};
      return kOthers[Pick(6)];
    }
    std::string name = Cased(kSections[Pick(2)]);
    if (Chance(5)) name.insert(static_cast<std::size_t>(Pick(static_cast<int>(name.size()) + 1)), 1, '\0');
    if (Chance(3)) name += Chance(50) ? DoubleBytes() : LeadByte();
    return name;
  }

  std::string KeyName() {
    if (Chance(10)) return Chance(50) ? "" : "max_gross_weight";
    std::string name = Cased(Key(Pick(2), Pick(Chance(50) ? 16 : 18)));
    if (Chance(4)) name += Chance(50) ? "\0x"s : "x";
    return name;
  }

  std::string Value() {
    static const char* const kValues[] = {"170", "\"170\"", "'5'",  "0x1A", "$1A",       "-5",
                                          "abc", "\"",      "\"\"", "1 7",  "170 ; lbs", "\"180, -13.5, -1.0, 0\"",
                                          "a=b", ""};
    std::string v = Blanks() + kValues[Pick(14)] + Blanks();
    if (Chance(5)) v.insert(static_cast<std::size_t>(Pick(static_cast<int>(v.size()) + 1)), 1, '\0');
    // Before a closing quote, a blank or a NUL, or last of all, where it takes the line end.
    if (Chance(8)) v.insert(static_cast<std::size_t>(Pick(static_cast<int>(v.size()) + 1)), LeadByte());
    if (Chance(5)) v += DoubleBytes();
    if (Chance(3)) v += LeadByte() + "\0x"s;
    if (Chance(3)) v += std::string(static_cast<std::size_t>(Pick(3000)), 'x');
    return v;
  }

  std::string Line() {
    switch (Pick(12)) {
      case 0:
      case 1:
      case 2: {
        std::string tail;
        if (Chance(15)) tail = Chance(50) ? " ; see [notes]" : "]";
        if (Chance(5)) tail += "junk";
        // A comment whose last character ends in 0x5D, or whose lead byte takes a bracket.
        if (Chance(15)) tail += " ;" + DoubleBytes() + MaybeLeadByte(20) + (Chance(30) ? "]" : "");
        return Blanks() + "[" + Blanks() + SectionName() + Blanks() + MaybeLeadByte(4) + "]" + tail + Blanks();
      }
      case 3:
        return Blanks();
      case 4:
        return Blanks() + KeyName() + Blanks() + MaybeLeadByte(10);  // no "=", or one a lead byte takes
      case 5:
        if (Chance(30)) return "; " + DoubleBytes() + MaybeLeadByte(30);
        return Chance(50) ? "; " + KeyName() + "=1" : "[" + KeyName();
      case 6: {
        std::string bytes;
        for (int i = Pick(12); i > 0; --i) bytes += static_cast<char>(Pick(256));
        return bytes;
      }
      default:
        return Blanks() + KeyName() + Blanks() + MaybeLeadByte(2) + "=" + Value();
    }
  }

  std::string LineEnd(bool last) {
    if (last && Chance(30)) return "";
    static const char* const kEnds[] = {"\r\n", "\r\n", "\n", "\r", "\r\r\n", "\n\r"};
    return kEnds[Pick(6)];
  }

  std::string Encode(const std::string& text) {
    const int kind = Pick(20);
    if (kind < 11) return text;
    if (kind < 13) {
      std::string utf8 = "\xEF\xBB\xBF";
      for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
          utf8 += c;
        else if (Chance(90))
          utf8 += static_cast<char>(0xC0 | (b >> 6)), utf8 += static_cast<char>(0x80 | (b & 0x3F));
        else
          utf8 += c;  // not UTF-8
      }
      return utf8;
    }
    const bool bom = kind < 19, bigEndian = kind >= 16 && kind < 19;
    std::string out = bom ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) {
      char16_t u = static_cast<unsigned char>(c);
      if (u >= 0x80 && Chance(30)) {
        static const char16_t kWide[] = {0x0130, 0x212A, 0x3000, 0x2028, 0xD800, 0xDC00, 0x00A0, 0xFEFF};
        u = kWide[Pick(8)];
      }
      const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
      out += bigEndian ? hi : lo;
      out += bigEndian ? lo : hi;
    }
    if (Chance(5)) out += 'x';  // odd length
    return out;
  }

  std::mt19937 random_;
};

std::string Ansi(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// What the A entry points give for text of a code page: the platform reads the file as
// UTF-16 and hands the value back in the ANSI code page.
std::string AnsiFrom(UINT codePage, const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return Ansi(wide);
}

// A UTF-8 value as the platform decodes it, within its file: alone, Wine's decoder takes the bytes
// after an unfinished sequence at the end into it, as it does only at the end of the file.
std::string AnsiFromUtf8Within(const std::string& value, const std::string& file) {
  if (file.size() >= value.size() && file.compare(file.size() - value.size(), value.size(), value) == 0)
    return AnsiFrom(CP_UTF8, value);
  const std::string ansi = AnsiFrom(CP_UTF8, value + "\x01\x01\x01");
  return ansi.substr(0, ansi.size() - 3);
}

std::string PlatformRead(const std::string& file, const std::string& section, const char* key) {
  std::vector<char> buffer(32768);
  const DWORD n = GetPrivateProfileStringA(section.c_str(), key, "\x01", buffer.data(),
                                           key ? 2048 : static_cast<DWORD>(buffer.size()), file.c_str());
  return std::string(buffer.data(), n);
}

std::vector<std::string> List(const std::string& zeroSeparated) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < zeroSeparated.size();) {
    const std::size_t end = zeroSeparated.find('\0', i);
    items.push_back(zeroSeparated.substr(i, end - i));
    i = end == std::string::npos ? zeroSeparated.size() : end + 1;
  }
  return items;
}

bool IsWritten(const std::string& section, const std::string& key) {
  for (int s = 0; s < 2; ++s)
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, section.c_str(), -1, kSections[s], -1) == CSTR_EQUAL)
      for (int i = 0; i < 16; ++i)
        if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, key.c_str(), -1, Key(s, i).c_str(), -1) == CSTR_EQUAL)
          return true;
  return false;
}

// Every key the platform reads, by section, with its value; the written keys left out.
std::vector<std::string> OtherKeys(const std::string& file) {
  std::vector<char> buffer(1 << 17);
  const DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
  std::vector<std::string> out;
  for (const std::string& section : List(std::string(buffer.data(), n))) {
    const DWORD size =
        GetPrivateProfileSectionA(section.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
    for (const std::string& line : List(std::string(buffer.data(), size)))
      if (!IsWritten(section, line.substr(0, line.find('=')))) out.push_back("[" + section + "] " + line);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

struct Tally {
  int files = 0, differences = 0;
};

std::string Printable(const std::string& bytes) {
  std::string out;
  char hex[8];
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out += c;
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out;
}

void CheckOne(const TestFolder& folder, std::uint32_t seed, Tally& tally) {
  const std::string text = HostileText(seed).Make();
  const std::string name = std::to_string(seed);
  folder.Write(text, name + ".cfg");
  const std::string before = (folder.Path() / (name + ".cfg")).string();
  ++tally.files;
  const int differencesBefore = tally.differences;
  auto differ = [&](const std::string& what) {
    if (++tally.differences - differencesBefore <= 3)
      ADD_FAILURE() << "seed " << seed << ": " << what << "\n  file: " << Printable(text);
  };

  // Reading.
  const IniText ini(text, SystemCodePage());
  const bool unicode = ini.Encoding() != IniEncoding::kSingleByte;
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 17; ++i) {
      const std::string key = Key(s, i);
      const auto value = ReadValue(ini, kSections[s], key);
      const std::string ours = !value ? "\x01" : unicode ? AnsiFromUtf8Within(*value, text) : AnsiFrom(CP_ACP, *value);
      const std::string platform = PlatformRead(before, kSections[s], key.c_str());
      // Past the length limit the cut falls by characters, which differ from bytes outside ASCII
      // (a character of two bytes reads back as one "?" in some code pages).
      const bool cut = value && value->size() >= 2000 && value->find_first_of(kHighBytes) != std::string::npos;
      // The last byte of a UTF-16 file of odd length the platform reads with one byte past the
      // file, whatever that holds: a character that may take two bytes in the code page.
      const bool pastTheEnd = !ini.Editable() && !ours.empty() && platform.size() + 1 >= ours.size() &&
                              platform.size() <= ours.size() + 1 &&
                              ours.compare(0, ours.size() - 1, platform, 0, ours.size() - 1) == 0;
      if (ours != platform && !cut && !pastTheEnd)
        differ("[" + std::string(kSections[s]) + "] " + key + ": ours \"" + Printable(ours) + "\", platform's \"" +
               Printable(platform) + "\"");
    }

  // The save, on a copy of its own (the platform keeps read files cached by name).
  folder.Write(text, name + ".saved.cfg");
  const std::string after = (folder.Path() / (name + ".saved.cfg")).string();
  StationWeights weights{};
  std::mt19937 random(seed);
  for (int& w : weights) w = static_cast<int>(random() % 500) - 50;
  StationTails tails;
  for (int i = 0; i < kStationCount; ++i) tails[i] = kStationTails[i];
  if (AircraftFile(after).Save(weights, tails) != AircraftFile::Status::kDone) {
    if (ini.Editable()) differ("save refused");
    if (folder.Read(name + ".saved.cfg") != text) differ("refused save changed the file");
    return;
  }
  if (!ini.Editable()) differ("saved a file that cannot be edited");
  for (int i = 0; i < 16; ++i) {
    const std::string station = PlatformRead(after, kSections[0], Key(0, i).c_str());
    const std::string expected = std::to_string(weights[i]) + tails[i].substr(0, tails[i].size() - 1);
    if (station != expected) differ("after the save " + Key(0, i) + " reads \"" + Printable(station) + "\"");
    const std::string weight = PlatformRead(after, kSections[1], Key(1, i).c_str());
    if (weight != std::to_string(weights[i]))
      differ("after the save " + Key(1, i) + " reads \"" + Printable(weight) + "\"");
  }
  const std::vector<std::string> otherBefore = OtherKeys(before), otherAfter = OtherKeys(after);
  if (otherBefore != otherAfter) {
    std::string diff;
    for (const std::string& k : otherBefore) diff += "\n  before " + Printable(k);
    for (const std::string& k : otherAfter) diff += "\n  after  " + Printable(k);
    differ("the save changed other keys:" + diff + "\n  saved: " + Printable(folder.Read(name + ".saved.cfg")));
  }
}

std::uint32_t Setting(const char* name, std::uint32_t otherwise) {
  const char* s = std::getenv(name);
  return s ? static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10)) : otherwise;
}

// The code page the run is meant for, not 1252 by a locale Wine did not take.
void ExpectTheCodePageAsked() {
  const std::uint32_t asked = Setting("PAXTRIM_CODE_PAGE", 0);
  if (asked == 0) return;
  EXPECT_EQ(GetACP(), asked);
}

// PAXTRIM_PLATFORM_FIRST_SEED and PAXTRIM_PLATFORM_FILES choose the files (one seed each).
TEST(PlatformReader, GeneratedFilesReadAndSaveAsThePlatformSees) {
  ExpectTheCodePageAsked();
  TestFolder folder;
  Tally tally;
  // Repeated, the runs share the files among them, each taking the next seeds.
  static std::uint32_t run = 0;
  const std::uint32_t runs = static_cast<std::uint32_t>(std::max(1, testing::GTEST_FLAG(repeat)));
  const std::uint32_t files = Setting("PAXTRIM_PLATFORM_FILES", 1000) / runs;
  const std::uint32_t first = Setting("PAXTRIM_PLATFORM_FIRST_SEED", 1) + run++ % runs * files;
  for (std::uint32_t seed = first; seed - first < files; ++seed) CheckOne(folder, seed, tally);
  std::printf("code page %u: %d files tried, %d differences\n", GetACP(), tally.files, tally.differences);
  EXPECT_EQ(tally.differences, 0);
}

// The lead bytes the native tests read in, and those the program asks the system for, are the
// platform's.
TEST(PlatformReader, KnowsTheLeadBytesOfEachCodePage) {
  ExpectTheCodePageAsked();
  const AnsiCodePage system = SystemCodePage();
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    EXPECT_EQ(system.IsLeadByte(byte), IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(b)) != 0) << b;
    for (const DoubleByteCodePage& page : DoubleByteCodePages())
      EXPECT_EQ(CodePage(page.number).IsLeadByte(byte), IsDBCSLeadByteEx(page.number, static_cast<BYTE>(b)) != 0)
          << page.number << " " << b;
  }
}

TEST(PlatformReader, FuzzForTheTimeAsked) {
  const std::uint32_t seconds = Setting("PAXTRIM_PLATFORM_FUZZ_SECONDS", 0);
  if (seconds == 0) GTEST_SKIP() << "PAXTRIM_PLATFORM_FUZZ_SECONDS not set";
  TestFolder folder;
  Tally tally;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::uint32_t seed = static_cast<std::uint32_t>(std::random_device()());
  std::printf("first seed %u\n", seed);
  while (std::chrono::steady_clock::now() < end) {
    CheckOne(folder, seed++, tally);
    if (tally.files % 200 == 0) {
      std::error_code ignored;
      for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ignored))
        std::filesystem::remove(entry.path(), ignored);
    }
  }
  std::printf("%d files tried, %d differences\n", tally.files, tally.differences);
  EXPECT_EQ(tally.differences, 0);
}

}  // namespace
}  // namespace paxtrim
