// 8-bit palettised images as the gauge modules carry them, and the rules they keep.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gaugebitmap {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool IsPureBlack() const { return r == 0 && g == 0 && b == 0; }
};

using Palette = std::array<Rgb, 256>;

struct IndexedBitmap {
  int width = 0;
  int height = 0;
  Palette palette{};
  int colours = 256;  // entries in the colour table as stored
  std::vector<std::uint8_t> pixels;  // row-major, top row first

  Rgb At(int x, int y) const { return palette[pixels[static_cast<std::size_t>(y) * width + x]]; }
};

// Maps each pixel (RGB, row-major) to the nearest palette colour. Pixels where
// `transparent` is set become pure black; all others get the nearest colour that
// is not pure black, so black stands exactly where transparency is meant.
IndexedBitmap Quantize(int width, int height, const std::vector<Rgb>& rgb,
                       const std::vector<bool>& transparent, const Palette& palette);

// A Windows bitmap file: file header, 40-byte info header, 256-entry colour table,
// uncompressed bottom-up rows padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const IndexedBitmap& image);
// The device-independent bitmap alone, as a resource holds it. Accepts only
// 8 bits per pixel, uncompressed, with a colour table that fits the data.
std::optional<IndexedBitmap> DecodeDib(const std::uint8_t* data, std::size_t size, std::string* error);
std::optional<IndexedBitmap> DecodeBmp(const std::vector<std::uint8_t>& file, std::string* error);

struct Rules {
  int width = 0;
  int height = 0;
  bool transparent_black = false;     // drawn with draw flag 1
  const std::vector<bool>* transparent = nullptr;  // where black must stand, if known
};
// Empty when the image keeps the rules (a full 256-entry colour table, the size,
// pure black exactly where transparency is meant); otherwise what is wrong.
std::string Check(const IndexedBitmap& image, const Rules& rules);

bool ReadFile(const std::string& path, std::vector<std::uint8_t>* bytes);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace gaugebitmap
