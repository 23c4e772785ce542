// The fuel-percent conversion of both needles, through the host's update.
#include <cmath>
#include <cstring>
#include <limits>

#include "tankdial_fixture.h"

namespace tankdial_test {
namespace {

// Comparing bits tells -0.0 from 0.0, which == on doubles would accept as equal, and catches a
// difference in the last place.
std::uint64_t Bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Level and companion go in, percent is the needle's expected value, and why is printed when a
// case fails.
struct Case {
  double level, companion, percent;
  const char* why;
};

// Expected results are exact: each product rounded once to a double, level
// times 1/8388607 (rounded) first, then times 100.
const Case kCases[] = {
    {8388607, 1, 100.0, "full"},
    {4194303.5, 1, 50.0, "half full"},
    {8304720, 1, 0x1.8bfffd17fffa3p+6, "98.99999 is shown as it is"},
    {8304720.93, 1, 99.0, "exactly 99 is shown as it is"},
    {8304721, 1, 100.0, "99.0000008 reads full"},
    {41944, 1, 0x1.0001820003040p-1, "0.5000115 is shown as it is"},
    {41943.035, 1, 0.5, "exactly 0.5 is shown as it is"},
    {41943, 1, 0.0, "0.4999996 reads empty"},
    // v * (k * 100), v * 100 / 8388607 or the x87 unit's extended rounding end these in ...f93 and ...a88.
    {4816772, 1, 0x1.cb5cfc96b9f92p+5, "k first, one rounding per product"},
    {2181618, 1, 0x1.a01c544038a89p+4, "k first, one rounding per product"},
    {0, 1, 0.0, "empty"},
    {-0.0, 1, 0.0, "negative zero reads plain 0"},
    {-1, 1, 0.0, "negative level"},
    {8388608, 1, 100.0, "above full"},
    {1e300, 1, 100.0, "far above full"},
    {kInf, 1, 100.0, "infinite level"},
    {-kInf, 1, 0.0, "minus infinite level"},
    {kNan, 1, 0.0, "level not a number"},
    {8388607, 0, 0.0, "companion 0 forces 0, also when full"},
    {8388607, -0.0, 0.0, "companion negative zero is 0"},
    {kInf, 0, 0.0, "companion 0 with an infinite level"},
    {kNan, 0, 0.0, "companion 0 with a level not a number"},
    {8388607, kNan, 0.0, "companion not a number"},
    {8388607, -1, 100.0, "any other companion value counts as on"},
    {8388607, kInf, 100.0, "infinite companion counts as on"},
    {4194303.5, 1e-300, 50.0, "tiny companion counts as on"},
};

class FuelPercent : public TankdialHost {};

// Each case sets all four variables, so nothing carries over from the case before, and one update
// checks both callbacks on the same input.
TEST_F(FuelPercent, BothNeedlesConvertTheLevelExactly) {
  host_->Install(0);
  for (const Case& c : kCases) {
    host_->SetValue(297, c.level);
    host_->SetValue(298, c.companion);
    host_->SetValue(299, c.level);
    host_->SetValue(300, c.companion);
    host_->Update();
    EXPECT_EQ(Bits(MainNeedle()->host_value), Bits(c.percent))
        << "main: " << c.why << ": got " << MainNeedle()->host_value;
    EXPECT_EQ(Bits(AuxNeedle()->host_value), Bits(c.percent))
        << "aux: " << c.why << ": got " << AuxNeedle()->host_value;
  }
}

// Both tanks are full, so just the companions decide the readings. Setting them to opposite values
// and then swapping them shows up a needle that reads the other's companion.
TEST_F(FuelPercent, EachNeedleReadsItsOwnCompanion) {
  host_->SetValue(297, 8388607);
  host_->SetValue(299, 8388607);
  host_->Install(0);
  host_->SetValue(298, 0);
  host_->SetValue(300, 1);
  host_->Update();
  EXPECT_EQ(MainNeedle()->host_value, 0.0);
  EXPECT_EQ(AuxNeedle()->host_value, 100.0);
  host_->SetValue(298, 1);
  host_->SetValue(300, 0);
  host_->Update();
  EXPECT_EQ(MainNeedle()->host_value, 100.0);
  EXPECT_EQ(AuxNeedle()->host_value, 0.0);
}

// One lookup per reading, of the needle's own companion, just before it is used.
TEST_F(FuelPercent, EachReadingLooksUpItsCompanionOnce) {
  host_->Install(0);
  host_->SetValue(297, 4194303.5);
  host_->SetValue(298, 1);
  host_->SetValue(299, 8388607);
  host_->SetValue(300, 1);
  // The second round repeats the update with unchanged values, so a lookup made once and then
  // remembered would fail. Clearing the trace first drops the entries of the install and of the
  // earlier round.
  for (int round = 0; round < 2; ++round) {
    host_->ClearTrace();
    host_->Update();
    std::vector<std::string> seen;
    for (const gaugehost::TraceEntry& e : host_->Trace()) {
      // The entry for the update as a whole is no reading and is left out of the comparison.
      if (e.service == "element-list update") continue;
      // Joins the service, its last argument and any note: a callback for token 299 that is noted
      // with 100 becomes "value callback 299 100".
      seen.push_back(e.service + " " + std::to_string(e.args.back()) + (e.note.empty() ? "" : " " + e.note));
    }
    // The aux needle comes first in element order, hence 300 before 298. The lookup is made inside
    // the callback, yet its entry is expected ahead of the callback's, which carries the finished
    // result: 4194303.5 gives 50, 8388607 gives 100.
    EXPECT_EQ(seen, (std::vector<std::string>{"variable lookup 300", "value callback 299 100",
                                              "variable lookup 298", "value callback 297 50"}));
  }
}

}  // namespace
}  // namespace tankdial_test
