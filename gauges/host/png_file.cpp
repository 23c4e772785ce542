/*
 * Writes a canvas as a four-channel PNG through stb_image_write, whose implementation is compiled
 * here; a canvas without width gives false.
 */
#include "png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_UNUSED
#include <stb_image_write.h>

namespace gaugehost {

bool WritePng(const std::string& path, const Canvas& canvas) {
  if (canvas.width == 0) return false;
  return stbi_write_png(path.c_str(), canvas.width, canvas.height, 4, canvas.rgba.data(), canvas.width * 4) != 0;
}

}  // namespace gaugehost
