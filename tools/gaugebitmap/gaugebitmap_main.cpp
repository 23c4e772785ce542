// gaugebitmap check FILE.bmp WIDTHxHEIGHT [opaque]
// Checks a bitmap against the module rules: 8 bits per pixel, uncompressed,
// 256-entry colour table, the given size, and for an image drawn without
// transparency no pure black pixel.
#include <cstdio>
#include <cstring>
#include <string>

#include "indexed_bitmap.h"

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc < 4 || std::strcmp(argv[1], "check") != 0 || std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: gaugebitmap check FILE.bmp WIDTHxHEIGHT [opaque]\n");
    return 2;
  }
  std::vector<std::uint8_t> bytes;
  if (!gaugebitmap::ReadFile(argv[2], &bytes)) {
    std::fprintf(stderr, "gaugebitmap: cannot read %s\n", argv[2]);
    return 1;
  }
  std::string error;
  auto image = gaugebitmap::DecodeBmp(bytes, &error);
  if (image) {
    gaugebitmap::Rules rules;
    rules.width = width;
    rules.height = height;
    rules.transparent_black = !(argc > 4 && std::strcmp(argv[4], "opaque") == 0);
    error = gaugebitmap::Check(*image, rules);
  }
  if (!error.empty()) {
    std::fprintf(stderr, "gaugebitmap: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
