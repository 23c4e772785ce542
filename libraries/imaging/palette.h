// Reduction of a picture to a palette, the same on every run.
#pragma once

#include <vector>

#include "colour.h"

namespace imaging {

// Up to `max_colours` colours that serve the picture (median cut: the box with
// the widest channel split at its median pixel, each box giving its mean).
// Pixels with `counts` false (if given) do not shape the palette.
std::vector<Rgb> MedianCut(const RgbImage& image, int max_colours, const std::vector<bool>& counts = {});

// Keeps the picture's own colours when there are few enough; otherwise median cut.
// Each pixel gets its nearest colour.
IndexedImage Quantise(const RgbImage& image, int max_colours, const std::vector<bool>& counts = {});

// Maps each pixel to the nearest colour of `palette`, weighted as the eye sees
// differences. Pixels where `transparent` is set become pure black; all others get
// the nearest colour that is not pure black, so black stands exactly where
// transparency is meant.
IndexedImage MapToPalette(const RgbImage& image, const std::vector<bool>& transparent, const std::vector<Rgb>& palette);

}  // namespace imaging
