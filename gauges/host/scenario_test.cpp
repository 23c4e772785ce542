/*
 * Checks that settings and scenario text are read into the expected maps, and that malformed input
 * throws GaugeError.
 */
#include "scenario.h"

#include <gtest/gtest.h>

#include "module_image.h"

namespace gaugehost {
namespace {

TEST(Scenario, SettingsAndLinesOfTicks) {
  Values v;
  ParseSetting("297=8388607", &v);
  ParseSetting("298=-1.5e3", &v);
  EXPECT_EQ(v, (Values{{297, 8388607.0}, {298, -1500.0}}));
  // Covers a comment line, a blank line, leading spaces and a trailing comment.
  const Scenario s = ParseScenario("# comment\n0 297=1 298=2\n\n  12 297=3  # later\n");
  EXPECT_EQ(s.LastTick(), 12);
  EXPECT_EQ(s.changes.at(0), (Values{{297, 1}, {298, 2}}));
  EXPECT_EQ(s.changes.at(12), (Values{{297, 3}}));
}

TEST(Scenario, RejectsWhatItCannotRead) {
  // The last case is a well-formed number too large for a 32-bit token.
  for (const char* bad : {"297", "=5", "297=", "x=1", "-3=1", "297=1x", "99999999999=1"}) {
    Values v;
    EXPECT_THROW(ParseSetting(bad, &v), GaugeError) << bad;
  }
  EXPECT_THROW(ParseScenario("0 297=1\nlater 297=2\n"), GaugeError);
  EXPECT_THROW(ParseScenario("0 297\n"), GaugeError);
}

}  // namespace
}  // namespace gaugehost
