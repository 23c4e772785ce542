/*
 * Reduces pictures to palettes of limited size and maps pixels to palette entries. A histogram of
 * distinct colours feeds the median cut, which splits boxes of colours and averages each one;
 * pixels are then matched by a linear search. Sorted colours and fixed tie-breaking make equal
 * input give equal output.
 */
#include "palette.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace imaging {
namespace {

struct Entry {
  Rgb colour;
  std::uint64_t count;
};

int Channel(Rgb c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

std::uint32_t Packed(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// The channel with the widest spread and that spread.
std::pair<int, int> WidestChannel(const std::vector<Entry>& box) {
  int best = 0;
  int best_range = -1;
  for (int ch = 0; ch < 3; ++ch) {
    int lo = 255;
    int hi = 0;
    for (const Entry& e : box) {
      lo = std::min(lo, Channel(e.colour, ch));
      hi = std::max(hi, Channel(e.colour, ch));
    }
    if (hi - lo > best_range) {
      best_range = hi - lo;
      best = ch;
    }
  }
  return {best, best_range};
}

// The mean is weighted by pixel count and rounded to nearest: value 10 three times and 21 once
// give (51 + 2) / 4 = 13, where plain division would give 12. The box must hold at least one
// counted pixel.
Rgb Average(const std::vector<Entry>& box) {
  std::uint64_t sum[3] = {0, 0, 0};
  std::uint64_t total = 0;
  for (const Entry& e : box) {
    for (int ch = 0; ch < 3; ++ch) sum[ch] += e.count * static_cast<std::uint64_t>(Channel(e.colour, ch));
    total += e.count;
  }
  auto mean = [&](int ch) { return static_cast<std::uint8_t>((sum[ch] + total / 2) / total); };
  return Rgb{mean(0), mean(1), mean(2)};
}

// The picture's colours with their pixel counts, in colour order.
std::vector<Entry> Histogram(const RgbImage& image, const std::vector<bool>& counts) {
  std::map<std::uint32_t, Entry> histogram;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // An empty `counts` lets every pixel count; otherwise it needs one entry per pixel.
    if (!counts.empty() && !counts[i]) continue;
    const Rgb c = image.pixels[i];
    ++histogram.try_emplace(Packed(c), Entry{c, 0}).first->second.count;
  }
  // With no counted pixel, one entry of count 1 keeps the palette from being empty and Average
  // from dividing by zero.
  if (histogram.empty()) histogram.emplace(0, Entry{Rgb{}, 1});
  std::vector<Entry> colours;
  for (const auto& [key, entry] : histogram) colours.push_back(entry);
  return colours;
}

// Splits the box with the widest channel until there are max_colours boxes or each holds a single
// colour, so the result can be shorter than asked. The input must not be empty.
std::vector<Rgb> Cut(std::vector<Entry> colours, int max_colours) {
  std::vector<std::vector<Entry>> boxes{std::move(colours)};
  while (static_cast<int>(boxes.size()) < max_colours) {
    int pick = -1;
    int pick_score = 0;
    int pick_channel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      const auto [channel, range] = WidestChannel(boxes[i]);
      // The strict comparison gives ties to the earlier box, and in WidestChannel to the earlier
      // channel.
      if (range > pick_score) {
        pick = static_cast<int>(i);
        pick_score = range;
        pick_channel = channel;
      }
    }
    if (pick < 0) break;
    std::vector<Entry>& box = boxes[pick];
    // Equal channel values are ordered by the whole colour, because std::sort does not keep the
    // order of equal elements and the split could otherwise vary.
    std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
      const int ca = Channel(a.colour, pick_channel);
      const int cb = Channel(b.colour, pick_channel);
      return ca != cb ? ca < cb : Packed(a.colour) < Packed(b.colour);
    });
    std::uint64_t total = 0;
    for (const Entry& e : box) total += e.count;
    std::uint64_t running = 0;
    std::size_t split = 1;
    // Stops at the entry that brings the lower part to half the pixels. Leaving out the last entry
    // keeps both parts filled: counts 1, 1, 5 split after the second, although only 2 of 7 pixels
    // lie below.
    for (std::size_t i = 0; i + 1 < box.size(); ++i) {
      running += box[i].count;
      split = i + 1;
      if (running * 2 >= total) break;
    }
    // The upper part is copied out before the box shrinks, and push_back comes last because it may
    // move the boxes and leave the reference `box` dangling.
    std::vector<Entry> upper(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
    box.resize(split);
    boxes.push_back(std::move(upper));
  }
  std::vector<Rgb> palette;
  for (const auto& box : boxes) palette.push_back(Average(box));
  return palette;
}

// Plain distance for pictures reduced to their own colours; weighted as the eye
// sees differences for a fixed colour table.
enum class Metric { kPlain, kWeighted };

// Squared, since only the order matters. Weighted, a difference of 10 costs 200 in red, 400 in
// green and 300 in blue.
int Distance(Metric metric, Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return metric == Metric::kPlain ? dr * dr + dg * dg + db * db : 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// The first nearest entry, or -1 if every entry is skipped.
int Nearest(const std::vector<Rgb>& palette, Rgb c, Metric metric, bool skip_black) {
  int best = -1;
  int best_distance = 0;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (skip_black && palette[i].IsPureBlack()) continue;
    const int d = Distance(metric, palette[i], c);
    if (best < 0 || d < best_distance) {
      best_distance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

std::vector<Rgb> MedianCut(const RgbImage& image, int max_colours, const std::vector<bool>& counts) {
  return Cut(Histogram(image, counts), max_colours);
}

// Pixels that do not count still get an index, to whichever palette entry is nearest. Indices are
// bytes, so max_colours must lie between 1 and 256.
IndexedImage Quantise(const RgbImage& image, int max_colours, const std::vector<bool>& counts) {
  std::vector<Entry> colours = Histogram(image, counts);
  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  if (static_cast<int>(colours.size()) <= max_colours) {
    for (const Entry& e : colours) out.palette.push_back(e.colour);
  } else {
    out.palette = Cut(std::move(colours), max_colours);
  }
  out.indices.reserve(image.pixels.size());
  for (const Rgb c : image.pixels)
    out.indices.push_back(static_cast<std::uint8_t>(Nearest(out.palette, c, Metric::kPlain, false)));
  return out;
}

IndexedImage MapToPalette(const RgbImage& image, const std::vector<bool>& transparent,
                          const std::vector<Rgb>& palette) {
  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  out.palette = palette;
  out.indices.resize(image.pixels.size());
  int black = -1;
  for (std::size_t i = 0; i < palette.size() && black < 0; ++i)
    if (palette[i].IsPureBlack()) black = static_cast<int>(i);
  for (std::size_t p = 0; p < out.indices.size(); ++p) {
    // Pixels beyond the end of `transparent` are treated as opaque, and without a pure black entry
    // the transparent ones are matched like the rest.
    if (black >= 0 && p < transparent.size() && transparent[p]) {
      out.indices[p] = static_cast<std::uint8_t>(black);
      continue;
    }
    const int best = Nearest(palette, image.pixels[p], Metric::kWeighted, true);
    // Nearest finds nothing when the palette is empty or all pure black; the index is then 0.
    out.indices[p] = static_cast<std::uint8_t>(best < 0 ? 0 : best);
  }
  return out;
}

}  // namespace imaging
