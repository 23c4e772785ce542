/*
 * Packs a picture into runs of pixels and unpacks it again. Four bytes hold width and height, low
 * byte first; then each run starts with a control byte. Values 0 to 127 announce one more than
 * that many literal pixels, and 128 to 255 one pixel repeated control - 126 times, so 2 to 129
 * times.
 */
#include "packed_picture.h"

namespace paxtrim {
namespace {

constexpr int kMaxLiteral = 128;
constexpr int kMaxRepeat = 129;
constexpr std::size_t kHeaderSize = 4;

// Red-first or not, the order is high byte first: 0x112233 becomes 11 22 33, and bits above the
// low 24 are dropped.
void PutPixel(std::vector<std::uint8_t>& out, std::uint32_t p) {
  out.push_back(static_cast<std::uint8_t>(p >> 16));
  out.push_back(static_cast<std::uint8_t>(p >> 8));
  out.push_back(static_cast<std::uint8_t>(p));
}

}  // namespace

std::vector<std::uint8_t> PackPicture(const Picture& picture) {
  std::vector<std::uint8_t> out = {
      static_cast<std::uint8_t>(picture.width), static_cast<std::uint8_t>(picture.width >> 8),
      static_cast<std::uint8_t>(picture.height), static_cast<std::uint8_t>(picture.height >> 8)};
  const std::vector<std::uint32_t>& px = picture.pixels;
  std::size_t i = 0;
  while (i < px.size()) {
    std::size_t same = 1;
    while (i + same < px.size() && same < kMaxRepeat && px[i + same] == px[i]) ++same;
    if (same >= 2) {
      out.push_back(static_cast<std::uint8_t>(same + 126));
      PutPixel(out, px[i]);
      i += same;
      continue;
    }
    // Literal pixels up to the next pair of equal ones.
    std::size_t count = 1;
    // For pixels A B C C this stops at count 2, giving control 1 with A and B, then control 128
    // with C.
    while (i + count < px.size() && count < kMaxLiteral &&
           !(i + count + 1 < px.size() && px[i + count] == px[i + count + 1])) {
      ++count;
    }
    out.push_back(static_cast<std::uint8_t>(count - 1));
    for (std::size_t k = 0; k < count; ++k) PutPixel(out, px[i + k]);
    i += count;
  }
  return out;
}

std::optional<Picture> UnpackPicture(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderSize) return std::nullopt;
  Picture picture;
  picture.width = data[0] | data[1] << 8;
  picture.height = data[2] | data[3] << 8;
  const std::size_t total = static_cast<std::size_t>(picture.width) * picture.height;
  picture.pixels.reserve(total);
  std::size_t at = kHeaderSize;
  while (at < size) {
    const int control = data[at++];
    const bool repeat = control >= kMaxLiteral;
    const std::size_t count = repeat ? static_cast<std::size_t>(control - 126) : static_cast<std::size_t>(control + 1);
    const std::size_t bytes = repeat ? 3 : 3 * count;
    // Checked before any pixel is read. Neither subtraction can wrap, as at never passes size and
    // the pixels never pass total.
    if (size - at < bytes || total - picture.pixels.size() < count) return std::nullopt;
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint8_t* p = data + at + (repeat ? 0 : 3 * k);
      picture.pixels.push_back(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    at += bytes;
  }
  if (picture.pixels.size() != total) return std::nullopt;
  return picture;
}

}  // namespace paxtrim
