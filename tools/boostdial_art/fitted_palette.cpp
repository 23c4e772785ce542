// Median cut: split the colour box with the most pixels times colour spread
// along its widest channel until there are 255 boxes; each box gives its mean colour.
#include <algorithm>
#include <map>

#include "artwork.h"

namespace boostdial_art {

namespace {

using gaugebitmap::Rgb;

struct Weighted {
  Rgb colour;
  long count;
};

// `pixels` must equal the sum of the counts in `colours`. Both the split score and the mean rely
// on it, so a split has to update the two halves together.
struct Box {
  std::vector<Weighted> colours;
  long pixels = 0;

  // Equal ranges go to the earlier channel, red before green before blue. A range of 0 means a
  // single colour, since the histogram keeps colours distinct, and such a box cannot be split.
  int WidestChannel(int* range) const {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (const Weighted& w : colours) {
      const int c[3] = {w.colour.r, w.colour.g, w.colour.b};
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
    }
    int best = 0;
    for (int k = 1; k < 3; ++k)
      if (hi[k] - lo[k] > hi[best] - lo[best]) best = k;
    *range = hi[best] - lo[best];
    return best;
  }
};

int Channel(const Rgb& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

Rgb Mean(const Box& box) {
  double r = 0, g = 0, b = 0;
  for (const Weighted& w : box.colours) r += w.colour.r * w.count, g += w.colour.g * w.count, b += w.colour.b * w.count;
  const double n = static_cast<double>(box.pixels);
  Rgb mean = {static_cast<std::uint8_t>(r / n + 0.5), static_cast<std::uint8_t>(g / n + 0.5),
              static_cast<std::uint8_t>(b / n + 0.5)};
  // Pure black is reserved for transparency, so a box averaging to it moves to the nearest grey
  // above.
  if (mean.IsPureBlack()) mean = {1, 1, 1};
  return mean;
}

}  // namespace

gaugebitmap::Palette FittedPalette(const std::vector<Rgb>& rgb, const std::vector<bool>& transparent) {
  std::map<std::uint32_t, long> histogram;
  for (std::size_t i = 0; i < rgb.size(); ++i)
    if (!transparent[i]) ++histogram[(rgb[i].r << 16) | (rgb[i].g << 8) | rgb[i].b];
  std::vector<Box> boxes(1);
  for (const auto& [key, count] : histogram) {
    boxes[0].colours.push_back({{std::uint8_t(key >> 16), std::uint8_t(key >> 8), std::uint8_t(key)}, count});
    boxes[0].pixels += count;
  }
  // The limit is 255, not 256, because palette entry 0 is kept for pure black.
  while (boxes.size() < 255) {
    int chosen = -1, channel = 0;
    long best = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int range = 0;
      const int k = boxes[i].WidestChannel(&range);
      // 100 pixels over a range of 10 score 1000 and lose to 20 pixels over a range of 60, which
      // score 1200.
      const long score = boxes[i].pixels * range;
      if (range > 0 && score > best) chosen = int(i), channel = k, best = score;
    }
    if (chosen < 0) break;
    Box& box = boxes[chosen];
    std::stable_sort(box.colours.begin(), box.colours.end(), [channel](const Weighted& a, const Weighted& b) {
      return Channel(a.colour, channel) < Channel(b.colour, channel);
    });
    long seen = 0;
    std::size_t cut = 1;
    // Cuts where the lower part first reaches half the pixels: counts 2, 3, 1, 4 make 10, so the
    // cut falls after the second colour, 5 against 5. Stopping at size - 1 leaves the upper box at
    // least one colour, even if the last one holds most of the pixels.
    for (; cut < box.colours.size() - 1; ++cut) {
      seen += box.colours[cut - 1].count;
      if (seen * 2 >= box.pixels) break;
    }
    Box upper;
    upper.colours.assign(box.colours.begin() + cut, box.colours.end());
    box.colours.resize(cut);
    for (const Weighted& w : upper.colours) upper.pixels += w.count;
    box.pixels -= upper.pixels;
    // This may reallocate `boxes` and leave the reference `box` dangling, so it must stay the last
    // step of the split.
    boxes.push_back(std::move(upper));
  }
  gaugebitmap::Palette palette{};
  // Value initialisation left entry 0 pure black, and the shift by one keeps it so.
  for (std::size_t i = 0; i < boxes.size(); ++i) palette[i + 1] = Mean(boxes[i]);
  // Spare entries are filled with near-black, so that entry 0 remains the only pure black.
  for (std::size_t i = boxes.size() + 1; i < palette.size(); ++i) palette[i] = {1, 1, 1};
  return palette;
}

}  // namespace boostdial_art
