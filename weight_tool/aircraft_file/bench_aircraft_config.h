// Aircraft.cfg files of a given size for the benchmarks: a few large sections or many small ones.
#pragma once

#include <cstddef>
#include <string>

namespace paxtrim::bench {

enum Shape { kFewLargeSections, kManySmallSections };

inline std::string WeightSection() {
  std::string text = "[weight_and_balance]\r\nmax_gross_weight = 9850\r\nempty_weight = 6340\r\n";
  for (int s = 0; s < 16; ++s)
    text += "station_load." + std::to_string(s) + " = 0,   6.15, -1.14, -0.16, Station " + std::to_string(s) + "\r\n";
  return text + "\r\n";
}

// The weight section in the middle; the tool's section is added by the first save.
inline std::string AircraftConfig(std::size_t size, Shape shape) {
  std::string text = "// Generated for benchmarking\r\n[version]\r\nmajor = 1\r\nminor = 0\r\n\r\n";
  text.reserve(size + 4096);
  bool weights = false;
  for (int n = 0; text.size() < size; ++n) {
    const std::string i = std::to_string(n);
    if (shape == kManySmallSections) {
      text += "[gauge." + i + "]\r\nfile = dial_" + i + "\r\nsize = 302\r\n\r\n";  // about 50 bytes
    } else {
      if (n % 20000 == 0) text += "[fltsim." + i + "]\r\n";
      text += "texture." + i + " = Halvard H-4 livery " + i + ", N" + i + "HV\r\n";
    }
    if (!weights && text.size() >= size / 2) text += WeightSection(), weights = true;
  }
  return text;
}

}  // namespace paxtrim::bench
