// PNG files, written byte for byte the same on every run, as small as zlib makes them.
#pragma once

#include "bmp_file.h"
#include "colour.h"

namespace imaging {

// 8 bits per channel, no alpha.
Bytes EncodePng24(const RgbImage& image);
// 1, 2, 4 or 8 bits per pixel, the colour table as the image holds it.
Bytes EncodePngIndexed(const IndexedImage& image, int bits);

}  // namespace imaging
