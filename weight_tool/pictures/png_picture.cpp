/*
 * Decodes a PNG held in memory with stb_image and packs its bytes into a Picture's 0x00RRGGBB
 * pixels.
 */
#include "png_picture.h"

#include <memory>

#define STBI_NO_STDIO
#include <stb_image.h>

namespace paxtrim {

std::optional<Picture> DecodePng(const std::uint8_t* data, std::size_t size) {
  // The library takes the length as an int, which a larger size would overflow.
  if (size > 0x7FFFFFFF) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  // The 3 asks for RGB whatever the file holds, so the loop below can step three bytes a pixel.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
      stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 3), stbi_image_free);
  if (!rgb) return std::nullopt;
  Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  const stbi_uc* p = rgb.get();
  for (std::uint32_t& pixel : picture.pixels) {
    pixel = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    p += 3;
  }
  return picture;
}

}  // namespace paxtrim
