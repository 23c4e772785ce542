/*
 * Cuts rectangles out of images pixel by pixel; nothing is clipped, so the caller keeps them
 * inside the source.
 */
#include "colour.h"

namespace imaging {

RgbImage RgbImage::Crop(int left, int top, int w, int h) const {
  RgbImage out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.at(x, y) = at(left + x, top + y);
  }
  return out;
}

IndexedImage IndexedImage::Crop(int left, int top, int w, int h) const {
  IndexedImage out;
  out.width = w;
  out.height = h;
  // The whole table is kept, so copied indices still mean the same colours.
  out.palette = palette;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.indices.push_back(indices[static_cast<std::size_t>(top + y) * width + left + x]);
  }
  return out;
}

}  // namespace imaging
