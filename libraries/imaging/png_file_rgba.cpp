// The gauge host's frames. stb's encoder, because libpng has no cross build here; its bytes are
// what the shipped previews hold.
#include "png_file.h"

#include <cstdlib>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace imaging {

Bytes EncodePngRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return {};
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(rgba.data(), width * 4, width, height, 4, &length);
  if (png == nullptr) return {};
  Bytes out(png, png + length);
  std::free(png);
  return out;
}

}  // namespace imaging
