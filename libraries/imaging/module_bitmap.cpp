/*
 * Checks a palettised image against a module's rules and writes it as an 8-bit bitmap only if it
 * passes. The check returns the first breach as text, which the writer prints with the program and
 * file names.
 */
#include "module_bitmap.h"

#include <cstdio>

#include "bmp_file.h"

namespace imaging {

std::string CheckModuleBitmap(const IndexedImage& image, const ModuleBitmapRules& rules) {
  char text[160];
  if (image.palette.size() != kModuleColours) {
    std::snprintf(text, sizeof text, "colour table has %zu entries, want 256", image.palette.size());
    return text;
  }
  // The size is settled before the pixels because the mask is indexed by the image's width; a mask
  // needs width times height entries.
  if (image.width != rules.width || image.height != rules.height) {
    std::snprintf(text, sizeof text, "size %dx%d, want %dx%d", image.width, image.height, rules.width, rules.height);
    return text;
  }
  if (rules.transparent_black && !rules.transparent) return {};  // transparency wanted, but where is not known
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const bool black = image.at(x, y).IsPureBlack();
      // Without transparent_black the mask is not read and every pure black pixel is an error.
      const bool want_black =
          rules.transparent_black && (*rules.transparent)[static_cast<std::size_t>(y) * image.width + x];
      if (black != want_black) {
        // The pixel's actual state is reported, so "not pure black" means that black was wanted
        // there.
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %spure black", x, y, black ? "" : "not ");
        return text;
      }
    }
  }
  return {};
}

bool WriteModuleBitmap(const char* program, const std::string& dir, const char* file, const IndexedImage& image,
                       const ModuleBitmapRules& rules) {
  const std::string error = CheckModuleBitmap(image, rules);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", program, file, error.c_str());
    return false;
  }
  const std::string path = dir + "/" + file;
  if (!WriteBytes(path, EncodeBmpIndexed(image, 8, k72Dpi))) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
    return false;
  }
  return true;
}

}  // namespace imaging
