// Windows bitmap and icon files, written byte for byte the same on every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "colour.h"

namespace imaging {

using Bytes = std::vector<std::uint8_t>;

// The resolution a bitmap's header states, in pixels per metre.
constexpr std::int32_t k72Dpi = 2835;
constexpr std::int32_t k96Dpi = 3780;

Bytes EncodeBmp24(const RgbImage& image);
// 4 or 8 bits per pixel, the colour table filled up to 16 or 256 entries with black.
Bytes EncodeBmpIndexed(const IndexedImage& image, int bits, std::int32_t pixels_per_metre);
// An icon's image; `opaque` has one entry per pixel, false ones go to the AND mask.
struct IcoImage {
  IndexedImage image;
  std::vector<bool> opaque;
};
// 8-bit images of up to 256 x 256, in the order given.
Bytes EncodeIco8(const std::vector<IcoImage>& images);
Bytes EncodeIco8(const IndexedImage& image, const std::vector<bool>& opaque);

struct DecodedBmp {
  int bits_per_pixel = 0;
  IndexedImage indexed;  // palette and indices; empty for 24 bits
  RgbImage image;        // every pixel's colour
};
// A device-independent bitmap as a resource holds it: info header, colour table,
// pixels. Uncompressed 4, 8 and 24 bits, rows bottom-up or top-down.
std::optional<DecodedBmp> DecodeDib(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
// The same behind a file header, which says where the pixels start.
std::optional<DecodedBmp> DecodeBmp(const Bytes& file, std::string* error = nullptr);

struct DecodedIco {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  int palette_size = 0;
  RgbImage image;
  std::vector<bool> opaque;
};
// The images of an icon with bitmap (not PNG) payloads; none if the file is not one.
std::vector<DecodedIco> DecodeIcoImages(const Bytes& file);
// A single-image icon.
std::optional<DecodedIco> DecodeIco(const Bytes& file);

bool WriteBytes(const std::string& path, const Bytes& bytes);
std::optional<Bytes> ReadBytes(const std::string& path);

}  // namespace imaging
