/*
 * Reads token settings and scenario text into maps, throwing GaugeError on malformed input.
 * ParseScenario splits each line into words, passes the settings to ParseSetting, and adds the
 * line number to its errors.
 */
#include "scenario.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "module_image.h"

namespace gaugehost {

void ParseSetting(const std::string& text, Values* values) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
    throw GaugeError("'" + text + "' is not TOKEN=VALUE");
  // Both parts are non-empty here, so text that is no number at all leaves *end on a character and
  // is refused below.
  const std::string token_text = text.substr(0, eq), value_text = text.substr(eq + 1);
  char* end = nullptr;
  errno = 0;
  const unsigned long token = std::strtoul(token_text.c_str(), &end, 10);
  // strtoul accepts a minus sign and wraps the number round, so the sign is checked separately.
  if (*end != 0 || errno != 0 || token > 0xffffffffUL || token_text[0] == '-')
    throw GaugeError("'" + token_text + "' is not a token number");
  const double value = std::strtod(value_text.c_str(), &end);
  if (*end != 0) throw GaugeError("'" + value_text + "' is not a number");
  (*values)[static_cast<std::uint32_t>(token)] = value;
}

Scenario ParseScenario(const std::string& text) {
  Scenario scenario;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    char* end = nullptr;
    const long tick = std::strtol(word.c_str(), &end, 10);
    if (*end != 0 || tick < 0 || tick > 100000)
      throw GaugeError("scenario line " + std::to_string(number) + ": '" + word + "' is not a tick number");
    // Lines for the same tick merge, the later setting winning. A tick without settings still gets
    // an entry and counts for LastTick.
    Values& values = scenario.changes[static_cast<int>(tick)];
    while (words >> word) {
      try {
        ParseSetting(word, &values);
      } catch (const GaugeError& e) {
        throw GaugeError("scenario line " + std::to_string(number) + ": " + e.what());
      }
    }
  }
  return scenario;
}

}  // namespace gaugehost
