// Windows bitmap and icon files, written byte for byte the same on every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paxtrim::art {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(Rgb a, Rgb c) { return a.r == c.r && a.g == c.g && a.b == c.b; }
  friend bool operator!=(Rgb a, Rgb c) { return !(a == c); }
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

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // rows top to bottom
};

using Bytes = std::vector<std::uint8_t>;

Bytes EncodeBmp24(const RgbImage& image);
Bytes EncodeBmp4(const IndexedImage& image);  // at most 16 colours
// One 32x32-or-smaller 8-bit image; `opaque` has one entry per pixel, false ones go to the AND mask.
Bytes EncodeIco8(const IndexedImage& image, const std::vector<bool>& opaque);

struct DecodedBmp {
  int bits_per_pixel = 0;
  int palette_size = 0;
  RgbImage image;
};
// Uncompressed bottom-up 4-, 8- and 24-bit bitmaps; nothing else.
std::optional<DecodedBmp> DecodeBmp(const Bytes& file);

struct DecodedIco {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  int palette_size = 0;
  RgbImage image;
  std::vector<bool> opaque;
};
// A single-image icon with a bitmap (not PNG) payload.
std::optional<DecodedIco> DecodeIco(const Bytes& file);

bool WriteBytes(const std::string& path, const Bytes& bytes);
std::optional<Bytes> ReadBytes(const std::string& path);

}  // namespace paxtrim::art
