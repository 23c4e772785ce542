// Checks of a module's records before the host follows them, on a small gauge
// laid out in one block that stands for the module image.
#include "gauge_tree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <string>

namespace gaugehost {
namespace {

using namespace gauge;

// These give the header and the needle nonzero routine addresses of the right types. No test here
// calls them itself, so what they return plays no part.
std::int32_t GAUGE_CALL Routine() { return 0; }
std::int32_t GAUGE_CALL RoutineWithArg(std::uint32_t) { return 0; }
double GAUGE_CALL Callback(TokenVariable*) { return 0; }

// One object holds every record, so its own address range can pass for a module image. The member
// order matters: the tail members come last, so a test can end the image right behind one of them
// and still keep the records before it inside.
struct Records {
  GaugeHeader header{};
  ElementStaticImage face{};
  ElementNeedle needle{};
  ElementHeader* element_list[1]{};
  // The second slot stays null and ends the list. One case fills it with the needle again to make
  // a duplicate.
  ElementHeader* children[2]{};
  CalibrationPoint table[2]{};
  FailureEntry failures[2]{};
  // There are six slots because the longest mouse case fills them all and leaves no end record.
  MouseRect mouse[6]{};
  ModuleLinkage linkage{};
  char name[8] = "probe";
  ElementHeader* tail_child = nullptr;  // a list that runs to the end of the image
  FailureEntry tail_failure{};

  // The records point at each other inside this one object. A copy would still point into the
  // object it was copied from, so a Records has to be built where it is used.
  Records() {
    header = {kHeaderVersion, name, element_list, Routine, RoutineWithArg, Routine, Routine, RoutineWithArg, Routine,
              Routine,        0,    57,           {}};
    face.header = {kStaticImage, 1, 0, 0, {0, 0}, 0, 0, &header, 0, children, failures, 1, {0, 0}};
    needle.header = {kNeedle, 2, 50, 50, {0, 0}, 0, 0, &header, 0, nullptr, failures, 3, {0, 0}};
    needle.value_callback = Callback;
    needle.calibration = table;
    needle.calibration_count = 2;
    element_list[0] = &face.header;
    children[0] = &needle.header;
    failures[0] = {1, 2, 0};
    tail_child = &needle.header;
    tail_failure = {1, 2, 0};
    mouse[0].kind = kMouseOpen;
    mouse[1].kind = kMouseClose;
    linkage = {kLinkageId, nullptr, nullptr, {0, 0, 0}, {&header, nullptr}};
  }
};

// Ties the image range to the address of its own records, so a Fixture must not be copied or moved
// either.
struct Fixture {
  Records r;
  ModuleImage image;
  Fixture() {
    image.begin = reinterpret_cast<std::uintptr_t>(&r);
    image.end = image.begin + sizeof r;
    // Any address from 1 up to the one below UINTPTR_MAX counts as code. The routines above lie
    // outside the block, yet pass IsCode, and a null address still fails it.
    image.code_begin = 1;
    image.code_end = UINTPTR_MAX;
    // The whole block is one writable section, so the calibration table passes IsData until a case
    // narrows the section or moves the table.
    image.data = {{image.begin, image.end}};
  }
  // Moves only the end of the image and leaves the writable section as it was. With the name and
  // size 5, the letters of "probe" stay inside and the zero behind them falls outside, so the text
  // has no end.
  void EndImageAfter(const void* p, std::size_t size) { image.end = reinterpret_cast<std::uintptr_t>(p) + size; }
};

TEST(GaugeTree, FindsTheGaugeAndItsElementsInDrawOrder) {
  Fixture f;
  const GaugeTree tree = FindGauge(f.image, &f.r.linkage, "probe");
  EXPECT_EQ(tree.header, &f.r.header);
  EXPECT_EQ(tree.root, &f.r.face);
  EXPECT_EQ(tree.draw_order, (std::vector<ElementHeader*>{&f.r.face.header, &f.r.needle.header}));
  ASSERT_EQ(tree.needles.size(), 1u);
  EXPECT_EQ(GaugeNames(f.image, &f.r.linkage), (std::vector<std::string>{"probe"}));
}

// Whether the message holds the pattern, where "*" in it stands for any number.
bool Says(const std::string& message, const std::string& pattern) {
  // The index of the star is also the length of the text before it. In "value callback (byte *)
  // is" that is 21, so if this text is found at position 8 of the message, the number must start
  // at 29.
  const std::size_t star = pattern.find('*');
  // Without a star this is a plain search for the pattern anywhere in the message.
  if (star == std::string::npos) return message.find(pattern) != std::string::npos;
  const std::size_t head = message.find(pattern.substr(0, star));
  if (head == std::string::npos) return false;
  std::size_t at = head + star;
  const std::size_t digits = at;
  while (at < message.size() && std::isdigit(static_cast<unsigned char>(message[at]))) ++at;
  // At least one digit is required where the star stands. The rest of the pattern must follow at
  // once, but the message may go on behind it.
  return at > digits && message.compare(at, pattern.size() - star - 1, pattern, star + 1) == 0;
}

// Each case breaks one thing in an otherwise good gauge, so the message can only come from that
// change. The first case breaks nothing and asks for a name the module does not hold.
TEST(GaugeTree, RefusesMalformedRecordsWithAClearMessage) {
  struct Case {
    std::string want;
    std::function<void(Fixture&)> spoil;
    // clang-format off
  } cases[] = {
      {"no gauge named \"other\" in the module (it holds: probe)", [](Fixture&) {}},
      {"Linkage has id 7, not 19", [](Fixture& f) { f.r.linkage.id = 7; }},
      {"gauge header lies outside the module", [](Fixture& f) { f.r.linkage.gauges[0] = reinterpret_cast<GaugeHeader*>(&f.r + 1); }},
      {"gauge name does not end", [](Fixture& f) { f.EndImageAfter(f.r.name, 5); }},
      {"gauge routine is not code", [](Fixture& f) { f.r.header.draw = nullptr; }},
      {"element list is a null address", [](Fixture& f) { f.r.header.element_list = nullptr; }},
      {"element lies outside the module", [](Fixture& f) { f.r.element_list[0] = reinterpret_cast<ElementHeader*>(&f.r + 1); }},
      {"is misaligned", [](Fixture& f) { f.r.children[0] = reinterpret_cast<ElementHeader*>(reinterpret_cast<char*>(&f.r.needle) + 2); }},
      {"has unknown kind 5", [](Fixture& f) { f.r.needle.header.kind = 5; }},
      {"root element is not a static image", [](Fixture& f) { f.r.element_list[0] = &f.r.needle.header; }},
      {"appears twice in the element tree", [](Fixture& f) { f.r.children[1] = &f.r.needle.header; }},
      {"appears twice in the element tree", [](Fixture& f) { f.r.children[0] = &f.r.face.header; }},
      {"children list lies outside the module", [](Fixture& f) {
         // The list has one entry and the image ends right behind it. The null that should end the
         // list would have to be read from outside.
         f.r.face.header.children = &f.r.tail_child;
         f.EndImageAfter(&f.r.tail_child, sizeof f.r.tail_child);
       }},
      {"failure list entry lies outside the module", [](Fixture& f) {
         // The same for failure entries: the single entry is not an end mark, and the next one
         // would begin at the image's end.
         f.r.needle.header.failures = &f.r.tail_failure;
         f.EndImageAfter(&f.r.tail_failure, sizeof f.r.tail_failure);
       }},
      // The byte a refusal names is the host's offset, checked on the real modules under Wine; this
      // build's layout is not the host's, so here "*" stands for it.
      {"value callback (byte *) is not code of the module (0x0)",
       [](Fixture& f) { f.r.needle.value_callback = nullptr; }},
      {"number of calibration points (byte *) is 0", [](Fixture& f) { f.r.needle.calibration_count = 0; }},
      {"number of calibration points (byte *) is 1025", [](Fixture& f) { f.r.needle.calibration_count = 1025; }},
      // What a needle read 4 bytes off holds there: its needle pair's first number.
      {"calibration table (byte *) does not lie in the module's data (0x45)",
       [](Fixture& f) { f.r.needle.calibration = reinterpret_cast<CalibrationPoint*>(69); }},
      {"calibration table (byte *) does not lie in the module's data",
       [](Fixture& f) { f.image.data = {{f.image.begin, reinterpret_cast<std::uintptr_t>(&f.r.table)}}; }},
      {"calibration table (byte *) does not lie in the module's data",
       [](Fixture& f) { f.r.needle.calibration = reinterpret_cast<CalibrationPoint*>(reinterpret_cast<char*>(f.r.table) + 2); }},
      {"calibration table (byte *) of 1000 points runs past the module's data",
       [](Fixture& f) { f.r.needle.calibration_count = 1000; }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new fixture for each case, since spoil changes the records in place and one case must not
    // leak into the next.
    Fixture f;
    c.spoil(f);
    try {
      // Searching backwards from position 0 can only match at the start, so just the case whose
      // message begins with "no gauge" looks for "other".
      FindGauge(f.image, &f.r.linkage, c.want.rfind("no gauge", 0) == 0 ? "other" : "probe");
      // Reached only when nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted: " << c.want;
    } catch (const GaugeError& e) {
      EXPECT_TRUE(Says(e.what(), c.want)) << e.what();
    }
  }
}

// Each close ends the area opened last, so a list's areas must nest: the refusal names whether
// a close came with no area open or the end with one still open.
TEST(GaugeTree, MouseListMustNestItsAreasAndEnd) {
  constexpr std::uint32_t O = kMouseOpen, C = kMouseClose, E = kMouseEnd;
  // clang-format off
  const struct {
    std::vector<std::uint32_t> kinds;
    std::string want;  // empty: accepted
  } cases[] = {
      {{O, C, E}, ""},
      {{O, O, C, C, E}, ""},
      {{O, C, O, C, E}, ""},
      {{O, E}, "mouse rectangle list leaves an area open"},
      {{O, O, C, E}, "mouse rectangle list leaves an area open"},
      {{C, E}, "mouse rectangle list closes an area it did not open"},
      {{C, O, E}, "mouse rectangle list closes an area it did not open"},
      {{O, C, C, O, E}, "mouse rectangle list closes an area it did not open"},
      {{O, O, O, O, O, O}, "mouse rectangle lies outside the module"},  // runs to the image's end
  };
  // clang-format on
  for (const auto& c : cases) {
    Fixture f;
    // Each case has at least two kinds, which replace the open and close set by the constructor.
    // Slots past the list stay zero, the end kind.
    for (std::size_t i = 0; i < c.kinds.size(); ++i) f.r.mouse[i].kind = c.kinds[i];
    // Puts the image's end behind the sixth rectangle. A list of six opens therefore has its
    // seventh rectangle outside the module instead of running on into the linkage.
    f.EndImageAfter(f.r.mouse, sizeof f.r.mouse);
    std::string got;
    try {
      CheckMouseList(f.image, f.r.mouse);
    } catch (const GaugeError& e) {
      got = e.what();
    }
    // Acceptance is tested with got.empty() because an empty pattern would be found in any
    // message. Open, close, close, open shows why totals are not enough: two of each balance, yet
    // the second close has no area open.
    EXPECT_TRUE(c.want.empty() ? got.empty() : Says(got, c.want)) << "want \"" << c.want << "\", got \"" << got << "\"";
  }
}

}  // namespace
}  // namespace gaugehost
