// Colours and images as every artwork program and the gauge host hold them.
#pragma once

#include <cstdint>
#include <vector>

namespace imaging {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(Rgb a, Rgb c) { return a.r == c.r && a.g == c.g && a.b == c.b; }
  friend bool operator!=(Rgb a, Rgb c) { return !(a == c); }
  bool IsPureBlack() const { return r == 0 && g == 0 && b == 0; }
};

// Rows top to bottom.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  RgbImage() = default;
  RgbImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  RgbImage Crop(int left, int top, int w, int h) const;
};

// A palettised image: each pixel an index into its colour table.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // the colour table as stored
  std::vector<std::uint8_t> indices;  // rows top to bottom

  Rgb at(int x, int y) const { return palette[indices[static_cast<std::size_t>(y) * width + x]]; }
  IndexedImage Crop(int left, int top, int w, int h) const;
};

}  // namespace imaging
