/*
 * Turns a true-colour picture into palette indices. Quantise counts how often each colour occurs,
 * calls MedianCut only when there are more colours than allowed, and then gives every pixel its
 * closest palette entry through Nearest. Ties are settled by fixed rules, so equal input gives
 * equal output. Indices are single bytes, so max_colours must not exceed 256.
 */
#include "palette.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace paxtrim::art {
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
    // A tie keeps the earlier channel: red before green before blue.
    if (hi - lo > best_range) {
      best_range = hi - lo;
      best = ch;
    }
  }
  return {best, best_range};
}

Rgb Average(const std::vector<Entry>& box) {
  std::uint64_t sum[3] = {0, 0, 0};
  std::uint64_t total = 0;
  for (const Entry& e : box) {
    for (int ch = 0; ch < 3; ++ch) sum[ch] += e.count * static_cast<std::uint64_t>(Channel(e.colour, ch));
    total += e.count;
  }
  // Adding half the total rounds to the nearest value: 10 seen once and 20 seen twice give (50 +
  // 1) / 3 = 17. The total is not zero, because boxes are never empty and counts start at one.
  auto mean = [&](int ch) { return static_cast<std::uint8_t>((sum[ch] + total / 2) / total); };
  return Rgb{mean(0), mean(1), mean(2)};
}

std::vector<Rgb> MedianCut(std::vector<Entry> colours, int max_colours) {
  std::vector<std::vector<Entry>> boxes{std::move(colours)};
  while (static_cast<int>(boxes.size()) < max_colours) {
    int pick = -1;
    int pick_score = 0;
    int pick_channel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      const auto [channel, range] = WidestChannel(boxes[i]);
      if (range > pick_score) {
        pick = static_cast<int>(i);
        pick_score = range;
        pick_channel = channel;
      }
    }
    if (pick < 0) break;
    std::vector<Entry>& box = boxes[pick];
    std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
      const int ca = Channel(a.colour, pick_channel);
      const int cb = Channel(b.colour, pick_channel);
      // The packed colour breaks ties. Colours in a box are distinct, so the order is complete and
      // does not depend on how std::sort places equal elements.
      return ca != cb ? ca < cb : Packed(a.colour) < Packed(b.colour);
    });
    std::uint64_t total = 0;
    for (const Entry& e : box) total += e.count;
    std::uint64_t running = 0;
    std::size_t split = 1;
    // Stops before the last entry so that neither half is empty: counts 5, 1, 1 split after the
    // first entry, counts 1, 1, 8 after the second.
    for (std::size_t i = 0; i + 1 < box.size(); ++i) {
      running += box[i].count;
      split = i + 1;
      if (running * 2 >= total) break;
    }
    std::vector<Entry> upper(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
    // Has to precede push_back, which may reallocate `boxes` and leave `box` dangling.
    box.resize(split);
    boxes.push_back(std::move(upper));
  }
  std::vector<Rgb> palette;
  for (const auto& box : boxes) palette.push_back(Average(box));
  return palette;
}

std::uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0;
  int best_distance = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = palette[i].r - c.r;
    const int dg = palette[i].g - c.g;
    const int db = palette[i].b - c.b;
    const int d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = static_cast<int>(i);
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage Quantise(const RgbImage& image, int max_colours, const std::vector<bool>& counts) {
  std::map<std::uint32_t, Entry> histogram;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (!counts.empty() && !counts[i]) continue;
    const Rgb c = image.pixels[i];
    auto [it, fresh] = histogram.try_emplace(Packed(c), Entry{c, 0});
    (void)fresh;
    ++it->second.count;
  }
  // If no pixel counts, one black entry keeps the palette from being empty, so that index 0 still
  // refers to something.
  if (histogram.empty()) histogram.emplace(0, Entry{Rgb{}, 1});
  std::vector<Entry> colours;
  for (const auto& [key, entry] : histogram) colours.push_back(entry);

  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  if (static_cast<int>(colours.size()) <= max_colours) {
    for (const Entry& e : colours) out.palette.push_back(e.colour);
  } else {
    out.palette = MedianCut(std::move(colours), max_colours);
  }
  out.indices.reserve(image.pixels.size());
  // Pixels left out of the histogram get an index too, so `indices` stays parallel to
  // `image.pixels`.
  for (const Rgb c : image.pixels) out.indices.push_back(Nearest(out.palette, c));
  return out;
}

}  // namespace paxtrim::art
