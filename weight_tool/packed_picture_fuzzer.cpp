// Fuzz target for the packed picture reader: whatever the bytes, a whole picture or nothing,
// and a picture read packs back to data that reads as the same picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "packed_picture.h"

namespace {

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<paxtrim::Picture> picture = paxtrim::UnpackPicture(data, size);
  if (!picture) return 0;
  Require(picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height, "whole picture");
  for (std::uint32_t pixel : picture->pixels) Require(pixel <= 0xFFFFFF, "pixels are colours");
  const std::vector<std::uint8_t> packed = paxtrim::PackPicture(*picture);
  const std::optional<paxtrim::Picture> again = paxtrim::UnpackPicture(packed.data(), packed.size());
  Require(again && again->pixels == picture->pixels, "packs back to the same picture");
  return 0;
}
