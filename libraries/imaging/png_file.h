// PNG files, written byte for byte the same on every run: the artwork's pictures as small as zlib
// makes them (png_file.cpp, natively), the gauge host's frames in both builds (png_file_rgba.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "bmp_file.h"
#include "colour.h"

namespace imaging {

// 8 bits per channel, no alpha.
Bytes EncodePng24(const RgbImage& image);
// 1, 2, 4 or 8 bits per pixel, the colour table as the image holds it.
Bytes EncodePngIndexed(const IndexedImage& image, int bits);
// 8 bits per channel with straight alpha, rows top to bottom; nothing for an empty image.
Bytes EncodePngRgba(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace imaging
