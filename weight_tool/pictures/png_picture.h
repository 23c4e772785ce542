// The window's pictures are stored as PNG files; this reads one into a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "picture.h"

namespace paxtrim {

// Nothing unless the data is a whole PNG file.
std::optional<Picture> DecodePng(const std::uint8_t* data, std::size_t size);

}  // namespace paxtrim
