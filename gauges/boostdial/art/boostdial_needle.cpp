// The needle: only its outer end shows, a white pointer with a one-pixel grey
// edge whose shade follows how much of the pixel the pointer covers.
#include <algorithm>
#include <cmath>

#include "boostdial_art.h"

namespace boostdial_art {

namespace {

constexpr int kPointerStart = 62;  // columns before it are the transparent ground
constexpr std::uint8_t kWhite = 252;
constexpr int kEdgeDark = 44, kEdgeLight = 132;

// Palette: 0 black, 1 the pointer's white, then every edge grey.
constexpr std::uint8_t kWhiteIndex = 1;
constexpr std::uint8_t kFirstGreyIndex = 2;

}  // namespace

imaging::IndexedImage DrawNeedle(std::vector<bool>* transparent) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kNeedleWidth, kNeedleHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_move_to(cr, kPointerStart, 0);
  cairo_line_to(cr, kPointerStart, kNeedleHeight);
  cairo_line_to(cr, kNeedleWidth, kNeedleHeight / 2.0);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  auto coverage = [&](int x, int y) {
    if (x < kPointerStart || x >= kNeedleWidth || y < 0 || y >= kNeedleHeight) return 0.0;
    // The upper half mirrored, so both sides of the pointer match pixel for pixel.
    return data[std::min(y, kNeedleHeight - 1 - y) * stride + x] / 255.0;
  };
  // Faint slivers would leave the tip ragged; the tip pixel itself is kept.
  auto inside = [&](int x, int y) { return coverage(x, y) >= 0.2; };

  imaging::IndexedImage needle;
  needle.width = kNeedleWidth;
  needle.height = kNeedleHeight;
  needle.palette.resize(imaging::kModuleColours);
  needle.palette[kWhiteIndex] = {kWhite, kWhite, kWhite};
  for (int v = kEdgeDark; v <= kEdgeLight; ++v) {
    const auto g = static_cast<std::uint8_t>(v);
    needle.palette[kFirstGreyIndex + v - kEdgeDark] = {g, g, g};
  }
  for (std::size_t i = kFirstGreyIndex + kEdgeLight - kEdgeDark + 1; i < needle.palette.size(); ++i)
    needle.palette[i] = needle.palette[kWhiteIndex];
  needle.indices.assign(static_cast<std::size_t>(kNeedleWidth) * kNeedleHeight, 0);
  transparent->assign(needle.indices.size(), true);
  for (int y = 0; y < kNeedleHeight; ++y) {
    for (int x = 0; x < kNeedleWidth; ++x) {
      if (!inside(x, y)) continue;
      const std::size_t i = static_cast<std::size_t>(y) * kNeedleWidth + x;
      (*transparent)[i] = false;
      // The end towards the pivot is a straight cut, not an edge.
      const bool edge = !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      if (!edge) {
        needle.indices[i] = kWhiteIndex;
        continue;
      }
      const int grey = kEdgeDark + static_cast<int>(std::lround((kEdgeLight - kEdgeDark) * coverage(x, y)));
      needle.indices[i] = static_cast<std::uint8_t>(kFirstGreyIndex + grey - kEdgeDark);
    }
  }
  cairo_surface_destroy(surface);
  return needle;
}

}  // namespace boostdial_art
