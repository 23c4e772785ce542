/*
 * Reads text from the module byte by byte within the image, and formats addresses for error
 * messages.
 */
#include "module_image.h"

#include <cstdio>

namespace gaugehost {

std::string ModuleImage::Text(const char* p, const char* what, std::size_t limit) const {
  if (p == nullptr || !Contains(p, 1))
    throw GaugeError(std::string(what) + " lies outside the module (" + Hex(p) + ")");
  std::string out;
  for (; Contains(p, 1); ++p) {
    if (*p == 0) return out;
    // The zero is tested first, so a text of exactly `limit` characters is still accepted.
    if (out.size() == limit) break;
    out += *p;
  }
  throw GaugeError(std::string(what) + " does not end");
}

std::string ModuleImage::Hex(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
  return text;
}

}  // namespace gaugehost
