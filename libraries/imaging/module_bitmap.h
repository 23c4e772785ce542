// The bitmaps a gauge module carries: 8 bits per pixel with a full 256-entry
// colour table, pure black exactly where the host is to leave the panel showing.
#pragma once

#include <string>
#include <vector>

#include "colour.h"

namespace imaging {

constexpr std::size_t kModuleColours = 256;

struct ModuleBitmapRules {
  int width = 0;
  int height = 0;
  bool transparent_black = false;                  // drawn with draw flag 1
  const std::vector<bool>* transparent = nullptr;  // where black must stand, if known
};
// Empty when the image keeps the rules (a full colour table, the size, pure
// black exactly where transparency is meant); otherwise what is wrong.
std::string CheckModuleBitmap(const IndexedImage& image, const ModuleBitmapRules& rules);

// Writes `image` as dir/file if it keeps `rules`; otherwise, or if the file
// cannot be written, says so on stderr as `program` and returns false.
bool WriteModuleBitmap(const char* program, const std::string& dir, const char* file, const IndexedImage& image,
                       const ModuleBitmapRules& rules);

}  // namespace imaging
