/*
 * Builds bitmap and icon files in memory and reads the same kinds back. The encoders append
 * headers, palette and rows to one byte vector in file order, so the Put calls must stay in
 * sequence and the sizes worked out beforehand must match what is appended. Both decoders check
 * their own outer header and then share DecodeDib, which returns nothing for input it does not
 * accept. Pictures run top to bottom in memory and bottom to top in the files, so each side flips
 * the rows.
 */
#include "picture_files.h"

#include <fstream>
#include <iterator>

namespace paxtrim::art {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dpi

// Low byte first, as the file formats require; Put32 builds on this, so 0x12345678 is stored as 78
// 56 34 12.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Bytes per row, rounded up to a multiple of four: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32
// = 3 words, 12 bytes.
std::uint32_t RowStride(int width, int bits) {
  return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
}

// Appends exactly kInfoHeaderSize bytes. A positive height marks the rows as stored bottom up. For
// icons the caller passes the doubled height.
void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t image_size,
                   std::uint32_t colours) {
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, image_size);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, colours);
  Put32(out, 0);
}

void PutPalette(Bytes& out, const std::vector<Rgb>& palette, std::size_t entries) {
  for (std::size_t i = 0; i < entries; ++i) {
    // A short palette is filled up with black, because the pixel offset counts on all `entries`
    // being present.
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
}

void PutFileHeader(Bytes& out, std::uint32_t file_size, std::uint32_t pixel_offset) {
  out.push_back('B');
  out.push_back('M');
  Put32(out, file_size);
  Put32(out, 0);
  Put32(out, pixel_offset);
}

void PutIndexedRows(Bytes& out, const IndexedImage& image, int bits) {
  const std::uint32_t stride = RowStride(image.width, bits);
  for (int y = image.height - 1; y >= 0; --y) {
    // Starting from zeros also provides the padding bytes at the end of the row.
    Bytes row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t index = image.indices[static_cast<std::size_t>(y) * image.width + x];
      if (bits == 8) {
        row[x] = index;
      } else {
        // The left pixel of a pair goes in the high nibble, so indices 2, 1, 1 become 0x21 0x10.
        // Indices must be below 16, or an odd pixel would spill into its neighbour.
        row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// Little-endian access to a byte vector it only refers to. U16 and U32 do no range check, so Has
// must have covered the bytes first.
struct Reader {
  const Bytes& data;
  bool Has(std::size_t offset, std::size_t n) const { return offset + n <= data.size(); }
  std::uint32_t U16(std::size_t o) const { return data[o] | (data[o + 1] << 8); }
  std::uint32_t U32(std::size_t o) const { return U16(o) | (U16(o + 2) << 16); }
};

// Reads a BITMAPINFOHEADER-led bitmap at `offset`; `height_divisor` is 2 inside icons.
std::optional<DecodedBmp> DecodeDib(const Bytes& file, std::size_t offset, std::size_t pixel_offset,
                                    bool palette_follows_header, int height_divisor) {
  const Reader r{file};
  if (!r.Has(offset, kInfoHeaderSize) || r.U32(offset) != kInfoHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(r.U32(offset + 4));
  const auto raw_height = static_cast<std::int32_t>(r.U32(offset + 8));
  const int bits = static_cast<int>(r.U16(offset + 14));
  if (r.U16(offset + 12) != 1 || r.U32(offset + 16) != 0) return std::nullopt;
  // Zero sizes and negative heights, which would mean top-down rows, are refused. The height limit
  // is twice the width limit, leaving room for the doubled height in icons.
  if (width <= 0 || raw_height <= 0 || width > 4096 || raw_height > 8192) return std::nullopt;
  if (bits != 4 && bits != 8 && bits != 24) return std::nullopt;
  const int height = raw_height / height_divisor;
  DecodedBmp out;
  out.bits_per_pixel = bits;
  std::vector<Rgb> palette;
  const std::size_t palette_offset = offset + kInfoHeaderSize;
  if (bits != 24) {
    std::uint32_t used = r.U32(offset + 32);
    // A stored count of zero stands for the full table: 16 entries at 4 bits, 256 at 8.
    if (used == 0) used = 1u << bits;
    if (used > (1u << bits) || !r.Has(palette_offset, used * 4)) return std::nullopt;
    for (std::uint32_t i = 0; i < used; ++i) {
      const std::size_t o = palette_offset + i * 4;
      palette.push_back(Rgb{file[o + 2], file[o + 1], file[o]});
    }
    out.palette_size = static_cast<int>(used);
    // An icon has no pixel offset field; its pixels start right after the palette, so the value
    // passed in is replaced.
    if (palette_follows_header) pixel_offset = palette_offset + used * 4;
  } else if (palette_follows_header) {
    pixel_offset = palette_offset;
  }
  const std::uint32_t stride = RowStride(width, bits);
  // Checked once for all rows, so the loops below can index the file directly.
  if (!r.Has(pixel_offset, static_cast<std::size_t>(stride) * height)) return std::nullopt;
  out.image = RgbImage(width, height);
  for (int row = 0; row < height; ++row) {
    const std::size_t base = pixel_offset + static_cast<std::size_t>(stride) * row;
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      if (bits == 24) {
        const std::size_t o = base + static_cast<std::size_t>(x) * 3;
        out.image.at(x, y) = Rgb{file[o + 2], file[o + 1], file[o]};
        continue;
      }
      const std::uint8_t byte = bits == 8 ? file[base + x] : file[base + x / 2];
      const std::uint8_t index =
          bits == 8 ? byte : static_cast<std::uint8_t>(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
      // The palette may be shorter than the bit depth allows, so an index can point past it; the
      // whole file is then refused.
      if (index >= palette.size()) return std::nullopt;
      out.image.at(x, y) = palette[index];
    }
  }
  return out;
}

}  // namespace

// Does no clipping: the rectangle must lie wholly inside the picture.
RgbImage RgbImage::Crop(int left, int top, int w, int h) const {
  RgbImage out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.at(x, y) = at(left + x, top + y);
  }
  return out;
}

Bytes EncodeBmp24(const RgbImage& image) {
  const std::uint32_t stride = RowStride(image.width, 24);
  const std::uint32_t image_size = stride * image.height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  Bytes out;
  PutFileHeader(out, offset + image_size, offset);
  PutInfoHeader(out, image.width, image.height, 24, image_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      row[x * 3] = c.b;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.r;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes EncodeBmp4(const IndexedImage& image) {
  const std::uint32_t image_size = RowStride(image.width, 4) * image.height;
  // The palette is written with all 16 entries whatever its real length, so pixels start at 14 +
  // 40 + 64 = 118.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 16 * 4;
  Bytes out;
  PutFileHeader(out, offset + image_size, offset);
  PutInfoHeader(out, image.width, image.height, 4, image_size, 16);
  PutPalette(out, image.palette, 16);
  PutIndexedRows(out, image, 4);
  return out;
}

// Lays out the 22 bytes of directory, the info header, 256 palette entries, the colour rows and
// last the one-bit mask rows. `opaque` is indexed like the pixels, top row first.
Bytes EncodeIco8(const IndexedImage& image, const std::vector<bool>& opaque) {
  const std::uint32_t xor_size = RowStride(image.width, 8) * image.height;
  const std::uint32_t and_stride = RowStride(image.width, 1);
  const std::uint32_t and_size = and_stride * image.height;
  const std::uint32_t dib_size = kInfoHeaderSize + 256 * 4 + xor_size + and_size;
  const std::uint32_t dib_offset = 6 + 16;
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, 1);  // one image
  out.push_back(static_cast<std::uint8_t>(image.width));
  out.push_back(static_cast<std::uint8_t>(image.height));
  out.push_back(0);  // 256 colours
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, dib_size);
  Put32(out, dib_offset);
  // The icon format counts the colour rows and mask rows together, so a 32-pixel icon states a
  // height of 64.
  PutInfoHeader(out, image.width, image.height * 2, 8, xor_size + and_size, 256);
  PutPalette(out, image.palette, 256);
  IndexedImage colour = image;
  for (std::size_t i = 0; i < colour.indices.size(); ++i) {
    if (!opaque[i]) colour.indices[i] = 0;
  }
  PutIndexedRows(out, colour, 8);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(and_stride, 0);
    for (int x = 0; x < image.width; ++x) {
      if (!opaque[static_cast<std::size_t>(y) * image.width + x]) {
        // A set bit means transparent, leftmost pixel in the highest bit: x = 9 sets 0x40 in the
        // second byte.
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::optional<DecodedBmp> DecodeBmp(const Bytes& file) {
  const Reader r{file};
  if (!r.Has(0, kFileHeaderSize) || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  // The stated size must equal the real one, so both cut-off files and files with trailing bytes
  // are refused.
  if (r.U32(2) != file.size()) return std::nullopt;
  return DecodeDib(file, kFileHeaderSize, r.U32(10), false, 1);
}

std::optional<DecodedIco> DecodeIco(const Bytes& file) {
  const Reader r{file};
  if (!r.Has(0, 22) || r.U16(0) != 0 || r.U16(2) != 1 || r.U16(4) != 1) return std::nullopt;
  const std::uint32_t size = r.U32(14);
  const std::uint32_t offset = r.U32(18);
  // With one image the payload follows the 6 + 16 header bytes directly. The length test above
  // ensures that the subtraction cannot wrap.
  if (offset != 22 || size != file.size() - offset) return std::nullopt;
  auto dib = DecodeDib(file, offset, 0, true, 2);
  if (!dib) return std::nullopt;
  DecodedIco out;
  out.width = file[6] == 0 ? 256 : file[6];
  out.height = file[7] == 0 ? 256 : file[7];
  // The size is stated in the directory, where 0 means 256, and again in the bitmap header; the
  // two must agree before the mask is read by these dimensions.
  if (out.width != dib->image.width || out.height != dib->image.height) return std::nullopt;
  out.bits_per_pixel = dib->bits_per_pixel;
  out.palette_size = dib->palette_size;
  out.image = dib->image;
  const std::uint32_t and_stride = RowStride(out.width, 1);
  // The mask is located from the end of the file, where EncodeIco8 puts it.
  const std::size_t and_offset = file.size() - static_cast<std::size_t>(and_stride) * out.height;
  out.opaque.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    for (int x = 0; x < out.width; ++x) {
      const std::uint8_t byte = file[and_offset + static_cast<std::size_t>(row) * and_stride + x / 8];
      const int y = out.height - 1 - row;
      out.opaque[static_cast<std::size_t>(y) * out.width + x] = !(byte & (0x80 >> (x % 8)));
    }
  }
  return out;
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors from buffered data. A path that could not be opened also ends
  // up false here, as the stream has already failed.
  return static_cast<bool>(out.flush());
}

// Nothing is returned if the file cannot be opened; an empty file gives an empty vector.
std::optional<Bytes> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace paxtrim::art
