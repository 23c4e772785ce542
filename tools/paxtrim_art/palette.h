// Reduction of a picture to a small palette (median cut), the same on every run.
#pragma once

#include "picture_files.h"

namespace paxtrim::art {

// Keeps the picture's own colours when there are few enough; otherwise median cut.
// Pixels with `counts` false (if given) do not shape the palette.
IndexedImage Quantise(const RgbImage& image, int max_colours, const std::vector<bool>& counts = {});

}  // namespace paxtrim::art
