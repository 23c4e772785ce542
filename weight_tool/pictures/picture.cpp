/*
 * Cuts pieces out of a picture and resizes whole ones. Resizing works out the weights for columns
 * and rows once each, then combines them for every target pixel in whole-number arithmetic, so
 * results do not depend on floating-point rounding.
 */
#include "picture.h"

#include <algorithm>

namespace paxtrim {

// The rectangle must lie inside the picture, as at() checks no bounds.
Picture Picture::Crop(int left, int top, int w, int h) const {
  Picture out{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.pixels[static_cast<std::size_t>(y) * w + x] = at(left + x, top + y);
  }
  return out;
}

namespace {

// For one axis: which source pixels each target pixel covers, with what weight (in 1/65536 of
// the target pixel's extent).
struct Span {
  int first;
  std::vector<std::uint32_t> weights;
};

// Example, 5 pixels to 2: target 0 covers [0, 5) in half pixels, overlapping sources 0, 1 and 2 by
// 2, 2 and 1. The weights are 26214, 26214 and 13107, and the missing 1 goes to the last.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  for (int t = 0; t < to; ++t) {
    // The target pixel covers [t * from, (t + 1) * from) in units of 1/to source pixel.
    const long long begin = static_cast<long long>(t) * from;
    const long long end = begin + from;
    Span& span = spans[static_cast<std::size_t>(t)];
    span.first = static_cast<int>(begin / to);
    // The end is exclusive; without the -1 the last target pixel would reach one source pixel past
    // the edge.
    const int last = static_cast<int>((end - 1) / to);
    std::uint32_t given = 0;
    for (int s = span.first; s <= last; ++s) {
      const long long overlap =
          std::min(end, static_cast<long long>(s + 1) * to) - std::max(begin, static_cast<long long>(s) * to);
      const auto weight = static_cast<std::uint32_t>(overlap * 65536 / from);
      span.weights.push_back(weight);
      given += weight;
    }
    span.weights.back() += 65536 - given;  // the rounding's remainder, so weights sum to one
  }
  return spans;
}

}  // namespace

Picture Resample(const Picture& source, int width, int height) {
  Picture out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  // An empty source gives a black picture; going on would make Spans divide by zero.
  if (source.width <= 0 || source.height <= 0) return out;
  const std::vector<Span> columns = Spans(source.width, width);
  const std::vector<Span> rows = Spans(source.height, height);
  for (int y = 0; y < height; ++y) {
    const Span& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const Span& column = columns[static_cast<std::size_t>(x)];
      std::uint64_t sum[3] = {0, 0, 0};
      for (std::size_t j = 0; j < row.weights.size(); ++j) {
        for (std::size_t i = 0; i < column.weights.size(); ++i) {
          const std::uint64_t weight = std::uint64_t{row.weights[j]} * column.weights[i];
          const std::uint32_t p = source.at(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
          sum[0] += weight * (p >> 16 & 0xFF);
          sum[1] += weight * (p >> 8 & 0xFF);
          sum[2] += weight * (p & 0xFF);
        }
      }
      // Two weights of 16 fraction bits multiply to 32. Adding half rounds to nearest, and as the
      // weights sum to exactly one, no channel exceeds 255.
      constexpr std::uint64_t kOne = std::uint64_t{1} << 32;
      std::uint32_t pixel = 0;
      for (const std::uint64_t channel : sum)
        pixel = pixel << 8 | static_cast<std::uint32_t>((channel + kOne / 2) >> 32);
      out.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
    }
  }
  return out;
}

}  // namespace paxtrim
