// Token values over ticks: "TOKEN=VALUE" settings, and scenario files of lines
// "TICK TOKEN=VALUE ..." (a value holds from its tick on; '#' starts a comment).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace gaugehost {

using Values = std::map<std::uint32_t, double>;

struct Scenario {
  std::map<int, Values> changes;  // by tick
  int LastTick() const { return changes.empty() ? 0 : changes.rbegin()->first; }
};

// Throws GaugeError with the offending text.
void ParseSetting(const std::string& text, Values* values);
Scenario ParseScenario(const std::string& text);

}  // namespace gaugehost
