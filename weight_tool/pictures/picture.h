// A picture in memory, and the same picture at another size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paxtrim {

// Rows top to bottom, each pixel 0x00RRGGBB (a 32-bit Windows DIB's layout in memory).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Picture Crop(int left, int top, int w, int h) const;
};

// The picture at another size: each target pixel is the area-weighted mean of the source
// pixels under it, so a reduction keeps fine lines and lettering instead of dropping rows.
Picture Resample(const Picture& source, int width, int height);

}  // namespace paxtrim
