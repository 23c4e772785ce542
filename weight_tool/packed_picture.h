// Pictures stored run-length packed: the larger picture sets would make the program too big as
// plain bitmaps. Width and height (16 bits each, little-endian), then runs over the pixels, rows
// top to bottom: a byte n < 128 and n + 1 pixels as R, G, B; or a byte n >= 128 and one pixel
// that repeats n - 126 times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture.h"

namespace paxtrim {

std::vector<std::uint8_t> PackPicture(const Picture& picture);
// Nothing unless the data is one whole picture and nothing more.
std::optional<Picture> UnpackPicture(const std::uint8_t* data, std::size_t size);

}  // namespace paxtrim
