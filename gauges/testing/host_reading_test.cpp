// The built modules as the panel system reads them: each .gau loaded by the
// Windows loader, its records walked by the byte offsets of the host's records
// (none of the modules' declarations) and held against the module's row, and
// every needle's value callback called the host's way: __stdcall with the
// address of its source token variable, whose value the host has written at
// byte 12, and the result taken from the x87 unit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "boostdial_row.h"
#include "chargedial_row.h"
#include "module_row.h"
#include "tankdial_row.h"

namespace {

using Address = std::uintptr_t;

// Byte offsets and sizes in the host's records.
constexpr Address kLinkageGaugeList = 24;
// Offsets count from the start of the gauge header. Bytes 48 to 251 must be zero in the module as
// loaded.
constexpr Address kHeaderName = 4, kHeaderElementList = 8, kHeaderDefaultSize = 44, kHeaderRoom = 48;
constexpr Address kHeaderSize = 252;
constexpr Address kElementKind = 0, kElementBitmap = 4, kElementX = 8, kElementY = 12, kElementPivotX = 24;
constexpr Address kElementPivotY = 28, kElementGaugeHeader = 32, kElementChildren = 40, kElementFailures = 44;
constexpr Address kElementDrawFlags = 48, kElementHeaderSize = 60;
constexpr Address kFailureKey = 0, kFailureAction = 4, kFailureSize = 12;
constexpr Address kImageReference = 60, kImageSize = 96;
// The source is a whole token variable of 28 bytes inside the needle, which is why the callback's
// address follows at 60 + 28 = 88.
constexpr Address kNeedleSource = 60, kNeedleCallback = 88, kNeedleWords = 92, kNeedlePair = 104;
constexpr Address kNeedleTable = 112, kNeedlePoints = 116, kNeedleMaxDegrees = 120, kNeedleRoom = 124;
constexpr Address kNeedleSize = 236;
constexpr Address kVariableValue = 12, kVariableSize = 28;
// Two 4-byte coordinates and two 8-byte floating-point numbers make the 24 bytes of a point; the
// last number must be 0 in the module.
constexpr Address kPointX = 0, kPointY = 4, kPointValue = 8, kPointHost = 16, kPointSize = 24;
constexpr Address kImportEntrySize = 8;
constexpr std::uint32_t kPanelServicesId = 15;
// The byte offset in the services table divided by the size of a 4-byte entry: index 40.
constexpr std::size_t kVariableLookup = 0xa0 / 4;

// Reads four bytes by copying, so neither alignment nor the declared type of the memory matters.
// The result also serves as an address, which works only in a 32-bit process.
std::uint32_t Word(Address a) {
  std::uint32_t w;
  std::memcpy(&w, reinterpret_cast<const void*>(a), sizeof w);
  return w;
}
std::int32_t Signed(Address a) { return static_cast<std::int32_t>(Word(a)); }
double Float(Address a) {
  double d;
  std::memcpy(&d, reinterpret_cast<const void*>(a), sizeof d);
  return d;
}
void SetFloat(Address a, double d) { std::memcpy(reinterpret_cast<void*>(a), &d, sizeof d); }
// Checks from up to but not including to; an empty range counts as zero.
bool Zero(Address from, Address to) {
  for (Address a = from; a < to; ++a)
    if (*reinterpret_cast<const unsigned char*>(a) != 0) return false;
  return true;
}

// What the simulator's variables read, and the variables the module looked up.
std::map<std::uint32_t, double> simulator;
// Addresses in call order; the callback test clears the list before each case, so its size is the
// number of lookups one call made.
std::vector<Address> looked_up;
int other_services = 0;

// Serves the module's lookups: takes the id from the variable's first word and writes the value at
// byte 12, where the callback then reads it. An id missing from the map reads 0.
void __stdcall VariableLookup(Address variable) {
  looked_up.push_back(variable);
  SetFloat(variable + kVariableValue, simulator[Word(variable)]);
}
// Any other entry: the value callbacks call none. (Taking no arguments, it also unbalances the stack.)
void OtherService() { ++other_services; }

// The table the module calls through. SetUp fills every slot, so a call to an unexpected service
// is counted by OtherService instead of jumping to address 0.
Address services[64];

struct Reading {
  double value;
  std::int32_t stack_change;  // 0 when the callee popped its one argument
};

// The call as the host makes it: one 4-byte argument pushed, the result popped off the x87 stack.
Reading CallTheHostsWay(Address callback, Address variable) {
  double value = 0;
  std::int32_t change = 0;
#if defined(__GNUC__)
  // Keeps the stack pointer in esi, which the callee must preserve, pushes the argument and calls.
  // The difference afterwards is 0 if the callee popped its argument and -4 if it left it there.
  // The stack pointer is then restored from esi, so a callee with the wrong convention fails the
  // expectation without upsetting the test's own stack, and fstpl takes the result.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "pushl %[variable]\n\t"
      "call *%[callback]\n\t"
      "movl %%esp, %[change]\n\t"
      "subl %%esi, %[change]\n\t"
      "movl %%esi, %%esp\n\t"
      "fstpl %[value]\n\t"
      : [value] "=m"(value), [change] "=&r"(change)
      : [callback] "r"(callback), [variable] "m"(variable)
      : "eax", "ecx", "edx", "esi", "memory", "cc");
#else
  // The same sequence for compilers that take this assembler syntax; a change to one branch must
  // be made in the other.
  __asm {
    mov esi, esp
    push variable
    call callback
    mov eax, esp
    sub eax, esi
    mov change, eax
    mov esp, esi
    fstp qword ptr value
  }
#endif
  return {value, change};
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One call: raw goes into the needle's source variable, companion into the variable it looks up.
// For example {41944, 1, 0.5000115, 1e-7} expects 41944 / 8388607 in percent, to within 1e-7.
struct Case {
  double raw, companion;
  double shows;
  double within;  // 0: exactly
};
// What a needle's value callback shows.
struct Readings {
  std::uint32_t companion;  // 0: none
  std::vector<Case> cases;
};
// Ties a built file to its expected row. needles must have as many entries as the row's needles,
// in the same order, which the callback test asserts before indexing.
struct Module {
  const gaugehost::ModuleRow* row;
  const char* file;
  std::vector<Readings> needles;  // in draw order, as the row's
};
// GoogleTest finds this overload by argument type and prints the module's name for the parameter
// instead of its raw bytes.
void PrintTo(const Module& m, std::ostream* out) { *out << m.row->module; }

// A tank reads level / 8388607 percent with a companion that is a positive finite number.
const std::vector<Case> kFuelCases = {
    {8388607, 1, 100, 0},        {8304720, 1, 98.99999, 1e-5}, {8304721, 1, 100, 0},  {41943, 1, 0, 0},
    {41944, 1, 0.5000115, 1e-7}, {4194303.5, 1, 50, 1e-9},     {8388607, 0, 0, 0},    {-1, 1, 0, 0},
    {8388608, 1, 100, 0},        {8388607, -1, 0, 0},          {8388607, kInf, 0, 0}, {8388607, kNan, 0, 0},
};
// 1040 to the inch of mercury, 5 below 10 inches, at most 40.
const std::vector<Case> kPressureCases = {
    {0, 0, 5, 0},      {-1, 0, 5, 0},     {10399, 0, 5, 0}, {10400, 0, 10, 0}, {20800, 0, 20, 0},
    {41600, 0, 40, 0}, {41601, 0, 40, 0}, {kNan, 0, 5, 0},  {kInf, 0, 40, 0},  {-kInf, 0, 5, 0},
};
// 65535 to one, held within -0.5 and 0.5; not a number at the centre zero.
const std::vector<Case> kCentreZeroCases = {
    {0, 0, 0, 0},           {32767.5, 0, 0.5, 0}, {32768, 0, 0.5, 0},  {65535, 0, 0.5, 0},
    {-32767.5, 0, -0.5, 0}, {-32768, 0, -0.5, 0}, {13107, 0, 0.2, 0},  {-13107, 0, -0.2, 0},
    {kNan, 0, 0, 0},        {kInf, 0, 0.5, 0},    {-kInf, 0, -0.5, 0},
};

// The aux-tank needle's companion is token 300, the main-tank needle's 298.
// clang-format off
const Module kModules[] = {
    {&tankdial_test::kRow, TANKDIAL_FILE, {{300, kFuelCases}, {298, kFuelCases}}},
    {&boostdial_test::kRow, BOOSTDIAL_FILE, {{0, kPressureCases}, {0, kPressureCases}}},
    {&chargedial_test::kRow, CHARGEDIAL_FILE, {{0, kCentreZeroCases}}},
};
// clang-format on

struct Range {
  // begin belongs to the range and end does not, so two ranges that merely touch do not overlap.
  Address begin, end;
  std::string what;
};

// Loads one built module for each test, finds its exports, points its services import at the
// test's table and flattens the element tree into draw order. The tests then work on addresses
// alone. The import must be filled before any value callback runs, since a callback may call
// through it.
class HostReading : public ::testing::TestWithParam<Module> {
 protected:
  void SetUp() override {
    module_ = LoadLibraryA(GetParam().file);
    ASSERT_NE(module_, nullptr) << GetParam().file;
    // A module handle is the address the module is loaded at, so the file headers can be read from
    // there, and section addresses are offsets from it.
    const Address base = reinterpret_cast<Address>(module_);
    const auto* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    image_ = {base, base + nt->OptionalHeader.SizeOfImage, "module"};
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
      const Address start = base + section->VirtualAddress;
      // Only executable sections count as code, so a callback address that points into the
      // module's data is rejected by InCode.
      if (section->Characteristics & IMAGE_SCN_MEM_EXECUTE)
        code_.push_back({start, start + section->Misc.VirtualSize, "code"});
    }
    const Address linkage = reinterpret_cast<Address>(GetProcAddress(module_, "Linkage"));
    const Address imports = reinterpret_cast<Address>(GetProcAddress(module_, "ImportTable"));
    ASSERT_TRUE(linkage != 0 && imports != 0);
    EXPECT_EQ(Word(linkage), 19u);
    EXPECT_TRUE(Zero(linkage + 12, linkage + 24));
    header_ = Word(linkage + kLinkageGaugeList);
    // The gauge list holds one header, and a zero word closes it.
    EXPECT_EQ(Word(linkage + kLinkageGaugeList + 4), 0u) << "one gauge header";
    // Import entries are pairs of an id and a table address, closed by an id of 0. The loop stops
    // at either the panel services or the end, and the assertion after it tells which.
    Address entry = imports;
    while (Word(entry) != kPanelServicesId && Word(entry) != 0) entry += kImportEntrySize;
    ASSERT_EQ(Word(entry), kPanelServicesId);
    for (Address& s : services) s = reinterpret_cast<Address>(&OtherService);
    services[kVariableLookup] = reinterpret_cast<Address>(&VariableLookup);
    const Address table = reinterpret_cast<Address>(&services);
    // Writes the table's address into the second word of the entry, from where the module reaches
    // its services.
    std::memcpy(reinterpret_cast<void*>(entry + 4), &table, sizeof table);
    // Follows two pointers: the header gives the element list, and the list's first word gives the
    // root. Nothing after the root is read, because the list need not end with a zero.
    Walk(Word(Word(header_ + kHeaderElementList)));
    // These are globals shared by all the tests, so each one starts with them empty.
    simulator.clear();
    looked_up.clear();
    other_services = 0;
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped at a failed load, and then there is no module to free.
    if (module_) FreeLibrary(module_);
  }
  // An element, then its children in list order.
  void Walk(Address element, int parent = -1) {
    // Taken before the push, so it is this element's own index, which its children record as their
    // parent.
    const int self = static_cast<int>(elements_.size());
    elements_.push_back(element);
    parents_.push_back(parent);
    // Kind 1 is a needle; the other elements are treated as static images throughout.
    if (Word(element + kElementKind) == 1) needles_.push_back(element);
    const Address children = Word(element + kElementChildren);
    // A null list means no children; otherwise a zero word ends it. A list without that ending
    // would send the walk into whatever follows.
    for (Address c = children; c != 0 && Word(c) != 0; c += 4) Walk(Word(c), self);
  }

  // True when all size bytes lie within the loaded module. Used before following a pointer, so
  // that a bad one fails the test rather than crashing it.
  bool InImage(Address a, Address size = 1) const { return a >= image_.begin && a + size <= image_.end; }
  // Called, an address outside the module's code would crash the test rather than fail it.
  bool InCode(Address a) const {
    for (const Range& code : code_)
      if (a >= code.begin && a < code.end) return true;
    return false;
  }

  HMODULE module_ = nullptr;
  Range image_{};
  std::vector<Range> code_;
  Address header_ = 0;
  std::vector<Address> elements_, needles_;
  // The root has parent -1.
  std::vector<int> parents_;  // by draw order, as the rows give them
};

TEST_P(HostReading, ElementsHoldTheirRowsAtTheHostsBytes) {
  const gaugehost::ModuleRow& m = *GetParam().row;
  // Must stop the test on a mismatch, because the loop indexes both lists together.
  ASSERT_EQ(elements_.size(), m.elements.size());
  for (std::size_t i = 0; i < m.elements.size(); ++i) {
    const Address e = elements_[i];
    const gaugehost::ElementRow& want = m.elements[i];
    SCOPED_TRACE("element " + std::to_string(i));
    EXPECT_EQ(Word(e + kElementKind), want.kind);
    EXPECT_EQ(Word(e + kElementBitmap), want.bitmap_id);
    EXPECT_EQ(Signed(e + kElementX), want.x);
    EXPECT_EQ(Signed(e + kElementY), want.y);
    EXPECT_EQ(Signed(e + kElementPivotX), want.pivot_x);
    EXPECT_EQ(Signed(e + kElementPivotY), want.pivot_y);
    // Each element points back to the same header that the linkage lists.
    EXPECT_EQ(Word(e + kElementGaugeHeader), header_);
    EXPECT_EQ(Word(e + kElementDrawFlags), want.draw_flags);
    EXPECT_EQ(parents_[i], want.parent);
    EXPECT_TRUE(Zero(e + 16, e + 24)) << "element bytes 16 to 23";
    EXPECT_TRUE(Zero(e + 36, e + kElementChildren)) << "element bytes 36 to 39";
    EXPECT_TRUE(Zero(e + 52, e + kElementHeaderSize)) << "element bytes 52 to 59";
    const Address failures = Word(e + kElementFailures);
    // An element without failures must have a null pointer, not a list that holds only its end
    // entry.
    if (want.failures.empty()) {
      EXPECT_EQ(failures, 0u);
      continue;
    }
    // One entry more than the row lists, for the closing one: a single failure takes 2 * 12 = 24
    // bytes.
    ASSERT_TRUE(InImage(failures, (want.failures.size() + 1) * kFailureSize));
    for (std::size_t f = 0; f < want.failures.size(); ++f) {
      const Address entry = failures + f * kFailureSize;
      EXPECT_EQ(Word(entry + kFailureKey), want.failures[f].key) << "failure " << f;
      EXPECT_EQ(Word(entry + kFailureAction), want.failures[f].action) << "failure " << f;
      EXPECT_EQ(Word(entry + 8), 0u) << "failure " << f;
    }
    // Only the key of the closing entry is checked, since a key of 0 ends the list.
    EXPECT_EQ(Word(failures + want.failures.size() * kFailureSize + kFailureKey), 0u) << "the list's end";
  }
}

TEST_P(HostReading, RecordsLieWhereTheHostReadsThemAndLeaveItsRoomFree) {
  const gaugehost::ModuleRow& m = *GetParam().row;
  EXPECT_EQ(Word(header_), 610u);
  EXPECT_STREQ(reinterpret_cast<const char*>(Word(header_ + kHeaderName)), m.gauge);
  EXPECT_EQ(Word(header_ + kHeaderDefaultSize), m.default_size_mm);
  EXPECT_TRUE(Zero(header_ + kHeaderRoom, header_ + kHeaderSize)) << "gauge header bytes 48 to 251";
  // Collects the extent of every record met, to be compared pair by pair at the end of the test.
  std::vector<Range> records = {{header_, header_ + kHeaderSize, "gauge header"}};
  for (Address e : elements_) {
    // Needles have a different layout after the common header and are checked in the next loop.
    if (Word(e + kElementKind) == 1) continue;
    EXPECT_TRUE(Zero(e + kImageReference, e + kImageSize)) << "static image bytes 60 to 95";
    records.push_back({e, e + kImageSize, "static image"});
  }
  ASSERT_EQ(needles_.size(), m.needles.size());
  for (std::size_t i = 0; i < m.needles.size(); ++i) {
    SCOPED_TRACE("needle " + std::to_string(i));
    const Address n = needles_[i];
    const gaugehost::NeedleRow& want = m.needles[i];
    EXPECT_EQ(Word(n + kNeedleSource), want.token);
    // This range includes the value at byte 12, which the callback test overwrites, so it holds
    // only on a freshly loaded module.
    EXPECT_TRUE(Zero(n + kNeedleSource + 4, n + kNeedleSource + kVariableSize)) << "token variable bytes 4 to 27";
    EXPECT_TRUE(Zero(n + kNeedleWords, n + kNeedlePair)) << "needle bytes 92 to 103";
    EXPECT_EQ(Signed(n + kNeedlePair), want.needle_pair[0]);
    EXPECT_EQ(Signed(n + kNeedlePair + 4), want.needle_pair[1]);
    EXPECT_EQ(Signed(n + kNeedleMaxDegrees), want.max_degrees_per_tick);
    EXPECT_TRUE(Zero(n + kNeedleRoom, n + kNeedleSize)) << "needle bytes 124 to 235";
    records.push_back({n, n + kNeedleSize, "needle"});
    const Address table = Word(n + kNeedleTable);
    // The count and the extent are both asserted before any point is read, because the loop below
    // trusts the row's size.
    ASSERT_EQ(Word(n + kNeedlePoints), want.calibration.size());
    ASSERT_TRUE(InImage(table, want.calibration.size() * kPointSize))
        << "calibration table " << table << " runs outside the module";
    for (std::size_t p = 0; p < want.calibration.size(); ++p) {
      const Address point = table + p * kPointSize;
      EXPECT_EQ(Signed(point + kPointX), want.calibration[p].x) << "point " << p;
      EXPECT_EQ(Signed(point + kPointY), want.calibration[p].y) << "point " << p;
      EXPECT_EQ(Float(point + kPointValue), want.calibration[p].value) << "point " << p;
      // The second number of each point is expected to be untouched.
      EXPECT_EQ(Float(point + kPointHost), 0.0) << "point " << p;
    }
    // Added once per needle, so two needles sharing one table would be reported as overlapping.
    records.push_back({table, table + want.calibration.size() * kPointSize, "calibration table"});
  }
  // Every record whole: none reaches into another.
  for (std::size_t a = 0; a < records.size(); ++a)
    for (std::size_t b = a + 1; b < records.size(); ++b)
      EXPECT_TRUE(records[a].end <= records[b].begin || records[b].end <= records[a].begin)
          << records[a].what << " and " << records[b].what << " overlap";
}

// For each case it plants the companion's value and the needle's raw value, calls the callback
// found in the record, and checks the result, the stack and the lookups made. Later cases reuse
// the same loaded module, so a callback must not depend on the values of earlier cases.
TEST_P(HostReading, ValueCallbacksCalledTheHostsWayShowTheirReadings) {
  const Module& m = GetParam();
  ASSERT_EQ(needles_.size(), m.row->needles.size());
  ASSERT_EQ(m.needles.size(), m.row->needles.size());
  for (std::size_t i = 0; i < m.needles.size(); ++i) {
    const Address n = needles_[i];
    const Readings& want = m.needles[i];
    for (const Case& c : want.cases) {
      SCOPED_TRACE("token " + std::to_string(m.row->needles[i].token) + " at " + std::to_string(c.raw) +
                   ", companion " + std::to_string(c.companion));
      looked_up.clear();
      // For a needle without a companion this sets id 0, which has no effect, as such a needle
      // must make no lookups.
      simulator[want.companion] = c.companion;
      // Lands at byte 60 + 12 = 72 of the needle, inside the source variable whose address is
      // passed to the callback.
      SetFloat(n + kNeedleSource + kVariableValue, c.raw);
      const Address callback = Word(n + kNeedleCallback);
      ASSERT_TRUE(InCode(callback)) << "value callback " << callback << " is not code of the module";
      const Reading r = CallTheHostsWay(callback, n + kNeedleSource);
      // -4 here would mean that the callee left the argument for its caller to remove.
      EXPECT_EQ(r.stack_change, 0) << "the callee pops its one argument";
      // EXPECT_EQ demands the very same number, which suits clamped and snapped readings; cases
      // that end in a rounded quotient give a tolerance instead.
      if (c.within == 0) {
        EXPECT_EQ(r.value, c.shows);
      } else {
        EXPECT_NEAR(r.value, c.shows, c.within);
      }
      // The count is never reset between cases, so one unexpected service call also fails the
      // cases after it.
      EXPECT_EQ(other_services, 0);
      // Such a callback must work from its source variable alone, and the checks on the companion
      // are skipped.
      if (want.companion == 0) {
        EXPECT_TRUE(looked_up.empty());
        continue;
      }
      // The companion: a token variable of the module's own, outside every element.
      ASSERT_EQ(looked_up.size(), 1u);
      const Address v = looked_up[0];
      // The callback must hand over a variable that carries the expected token id, not merely make
      // one call.
      EXPECT_EQ(Word(v), want.companion);
      for (Address e : elements_) {
        // The size depends on the kind, 236 bytes for a needle and 96 for a static image; the 28
        // bytes of the variable must end before the element or start after it.
        const Address size = Word(e + kElementKind) == 1 ? kNeedleSize : kImageSize;
        EXPECT_TRUE(v + kVariableSize <= e || e + size <= v) << "companion lies inside an element";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltModules, HostReading, ::testing::ValuesIn(kModules),
                         [](const ::testing::TestParamInfo<Module>& info) {
                           // The module's name becomes the end of the test's name, so it must be
                           // unique among kModules and hold only letters, digits and underscores.
                           return std::string(info.param.row->module);
                         });

}  // namespace
