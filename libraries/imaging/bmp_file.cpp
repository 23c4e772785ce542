/*
 * Turns images into the bytes of bitmap and icon files and back, and moves such bytes to and from
 * disk. The encoders append to one growing buffer in file order, so sizes and offsets are worked
 * out ahead of the parts they describe. Bitmap files, resource bitmaps and icon images are all
 * decoded by DecodeInfo, given a Reader that starts at the info header. Encoded rows run bottom to
 * top, padded to four bytes, while images in memory run top to bottom, so the row loops flip them.
 * Refused input gives an empty result.
 */
#include "bmp_file.h"

#include <fstream>
#include <iterator>

namespace imaging {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Low byte first, whatever the byte order of the machine; bits above the sixteenth are dropped.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Bytes per stored row, rounded up to a multiple of four: 5 pixels of 8 bits are 40 bits, (40 +
// 31) / 32 = 2 words, so 8 bytes.
std::uint32_t RowStride(int width, int bits) { return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4; }

// `height` is what the header states, which for an icon is twice the picture's. It is written
// positive, which marks the rows as bottom-up.
void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t image_size, std::uint32_t colours,
                   std::int32_t pixels_per_metre = k96Dpi) {
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  // One colour plane; DecodeInfo refuses any other number.
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, image_size);
  Put32(out, static_cast<std::uint32_t>(pixels_per_metre));
  Put32(out, static_cast<std::uint32_t>(pixels_per_metre));
  Put32(out, colours);
  Put32(out, 0);
}

// Writes exactly `entries` colours, because the pixel offset has been computed from that count: a
// shorter palette is filled up with black, a longer one cut off. Each entry is blue, green, red
// and a zero byte.
void PutPalette(Bytes& out, const std::vector<Rgb>& palette, std::size_t entries) {
  for (std::size_t i = 0; i < entries; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
}

// `pixel_offset` counts from the start of the file, these 14 bytes included, and `file_size` has
// to be the exact total, since DecodeBmp compares it with the real size.
void PutFileHeader(Bytes& out, std::uint32_t file_size, std::uint32_t pixel_offset) {
  out.push_back('B');
  out.push_back('M');
  Put32(out, file_size);
  Put32(out, 0);
  Put32(out, pixel_offset);
}

// Any depth other than 8 is packed as 4 bits, where indices must stay below 16 or they spill into
// the neighbouring pixel's half.
void PutIndexedRows(Bytes& out, const IndexedImage& image, int bits) {
  const std::uint32_t stride = RowStride(image.width, bits);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t index = image.indices[static_cast<std::size_t>(y) * image.width + x];
      if (bits == 8) {
        row[x] = index;
      } else {
        // The even pixel takes the high half of the byte, the odd one the low half: indices 2 and
        // 1 give 0x21.
        row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// Little-endian reads from a borrowed buffer, which must outlive the Reader. U16 and U32 check
// nothing, so a successful Has for the range comes first.
struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  // Comparing with what is left after `offset`, and not with a sum, keeps a huge `n` from wrapping
  // round.
  bool Has(std::size_t offset, std::size_t n) const { return offset <= size && n <= size - offset; }
  std::uint32_t U16(std::size_t o) const { return data[o] | (data[o + 1] << 8); }
  std::uint32_t U32(std::size_t o) const { return U16(o) | (U16(o + 2) << 16); }
};

std::nullopt_t Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return std::nullopt;
}

// The info header at `data`; the pixels at `pixel_offset`, or right after the colour
// table when 0. `height_divisor` is 2 inside icons, whose height counts the mask too.
std::optional<DecodedBmp> DecodeInfo(const Reader& r, std::size_t pixel_offset, int height_divisor,
                                     std::string* error) {
  // The order matters: the length test comes first, so that the header's own size is read only
  // when its bytes are there.
  if (!r.Has(0, kInfoHeaderSize) || r.U32(0) < kInfoHeaderSize || r.U32(0) > r.size)
    return Fail(error, "bitmap header truncated");
  const std::uint32_t header = r.U32(0);
  const auto width = static_cast<std::int32_t>(r.U32(4));
  const auto raw_height = static_cast<std::int32_t>(r.U32(8));
  const int bits = static_cast<int>(r.U16(14));
  if (r.U16(12) != 1 || (bits != 4 && bits != 8 && bits != 24)) return Fail(error, "bitmap depth not 4, 8 or 24 bits");
  if (r.U32(16) != 0) return Fail(error, "bitmap is compressed");
  // The sign only tells the row order. In an icon a stated 64 with divisor 2 gives 32 rows.
  const std::int32_t rows = (raw_height < 0 ? -raw_height : raw_height) / height_divisor;
  // The upper limit also keeps the products below small: at most 24576 bytes a row times 8192
  // rows, which fits 32 bits.
  if (width <= 0 || rows <= 0 || width > 8192 || rows > 8192) return Fail(error, "bitmap size out of range");

  DecodedBmp out;
  out.bits_per_pixel = bits;
  std::size_t table_end = header;
  if (bits != 24) {
    std::uint32_t used = r.U32(32);
    // A count of 0 stands for the full table of the depth, 16 or 256 entries.
    if (used == 0) used = 1u << bits;
    if (used > (1u << bits)) return Fail(error, "bitmap colour table too long");
    if (!r.Has(header, used * 4)) return Fail(error, "bitmap data truncated");
    for (std::uint32_t i = 0; i < used; ++i) {
      const std::uint8_t* c = r.data + header + 4 * i;
      out.indexed.palette.push_back(Rgb{c[2], c[1], c[0]});
    }
    table_end += used * 4;
  }
  if (pixel_offset == 0) pixel_offset = table_end;
  const std::uint32_t stride = RowStride(width, bits);
  // The last row needs its padding too, as every row is counted with the full stride.
  if (!r.Has(pixel_offset, static_cast<std::size_t>(stride) * rows)) return Fail(error, "bitmap data truncated");

  out.image = RgbImage(width, rows);
  if (bits != 24) {
    out.indexed.width = width;
    out.indexed.height = rows;
    out.indexed.indices.resize(static_cast<std::size_t>(width) * rows);
  }
  for (int row = 0; row < rows; ++row) {
    const std::uint8_t* line = r.data + pixel_offset + static_cast<std::size_t>(stride) * row;
    // A positive height means bottom-up: with 2 rows, stored row 0 becomes y = 1. A negative one
    // keeps the stored order.
    const int y = raw_height > 0 ? rows - 1 - row : row;
    for (int x = 0; x < width; ++x) {
      if (bits == 24) {
        out.image.at(x, y) = Rgb{line[x * 3 + 2], line[x * 3 + 1], line[x * 3]};
        continue;
      }
      const std::uint8_t index =
          bits == 8 ? line[x] : static_cast<std::uint8_t>(x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 0x0F);
      // The table may hold fewer colours than the depth can address, so the index is checked
      // before it is used below: with 16 entries, an 8-bit index of 16 is refused.
      if (index >= out.indexed.palette.size()) return Fail(error, "bitmap pixel outside its colour table");
      out.indexed.indices[static_cast<std::size_t>(y) * width + x] = index;
      out.image.at(x, y) = out.indexed.palette[index];
    }
  }
  return out;
}

}  // namespace

Bytes EncodeBmp24(const RgbImage& image) {
  const std::uint32_t stride = RowStride(image.width, 24);
  const std::uint32_t image_size = stride * image.height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  Bytes out;
  PutFileHeader(out, offset + image_size, offset);
  PutInfoHeader(out, image.width, image.height, 24, image_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    // Starts as zeros, so the padding after the last pixel is the same on every run.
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

// `bits` must be 4 or 8. The table is always full, so the pixels start at 14 + 40 + 64 = 118 for 4
// bits and at 14 + 40 + 1024 = 1078 for 8.
Bytes EncodeBmpIndexed(const IndexedImage& image, int bits, std::int32_t pixels_per_metre) {
  const std::uint32_t colours = 1u << bits;
  const std::uint32_t image_size = RowStride(image.width, bits) * image.height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  Bytes out;
  PutFileHeader(out, offset + image_size, offset);
  PutInfoHeader(out, image.width, image.height, bits, image_size, colours, pixels_per_metre);
  PutPalette(out, image.palette, colours);
  PutIndexedRows(out, image, bits);
  return out;
}

namespace {

// One image's bitmap in an icon: its info header (of twice its height), palette, colour rows and mask.
Bytes IconDib(const IcoImage& icon) {
  const IndexedImage& image = icon.image;
  const std::uint32_t xor_size = RowStride(image.width, 8) * image.height;
  const std::uint32_t and_stride = RowStride(image.width, 1);
  const std::uint32_t and_size = and_stride * image.height;
  Bytes out;
  PutInfoHeader(out, image.width, image.height * 2, 8, xor_size + and_size, 256);
  PutPalette(out, image.palette, 256);
  IndexedImage colour = image;
  for (std::size_t i = 0; i < colour.indices.size(); ++i) {
    // Windows combines the colour under a set mask bit with the background by XOR, so transparent
    // pixels go to index 0, which leaves the background as it is where that entry is black.
    if (!icon.opaque[i]) colour.indices[i] = 0;
  }
  PutIndexedRows(out, colour, 8);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(and_stride, 0);
    for (int x = 0; x < image.width; ++x) {
      if (!icon.opaque[static_cast<std::size_t>(y) * image.width + x]) {
        // A set bit means transparent, leftmost pixel in the highest bit: x = 9 sets 0x40 in the
        // row's second byte.
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

Bytes EncodeIco8(const std::vector<IcoImage>& images) {
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<std::uint16_t>(images.size()));
  std::vector<Bytes> dibs;
  // Built before the directory is written, because each entry states its bitmap's size and offset.
  for (const IcoImage& icon : images) dibs.push_back(IconDib(icon));
  // The first bitmap follows the 6-byte header and the 16-byte entries: at 38 for two images. Each
  // later one starts where its predecessor ends.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i].image.width));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(images[i].image.height));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const Bytes& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

Bytes EncodeIco8(const IndexedImage& image, const std::vector<bool>& opaque) { return EncodeIco8({{image, opaque}}); }

// With no file header to name a pixel offset, the 0 makes DecodeInfo look right behind the colour
// table.
std::optional<DecodedBmp> DecodeDib(const std::uint8_t* data, std::size_t size, std::string* error) {
  return DecodeInfo(Reader{data, size}, 0, 1, error);
}

std::optional<DecodedBmp> DecodeBmp(const Bytes& file, std::string* error) {
  const Reader r{file.data(), file.size()};
  if (!r.Has(0, kFileHeaderSize) || file[0] != 'B' || file[1] != 'M') return Fail(error, "not a BMP file");
  // An exact match, so a file cut short and one with extra bytes at its end are both refused.
  if (r.U32(2) != file.size()) return Fail(error, "BMP file size does not match its header");
  const std::uint32_t pixels = r.U32(10);
  // Guards the subtraction below, which would wrap round for a smaller offset.
  if (pixels < kFileHeaderSize) return Fail(error, "bitmap data truncated");
  // The reader now starts behind the file header, so the pixel offset shrinks by the same 14
  // bytes: 1078 becomes 1064.
  return DecodeInfo(Reader{file.data() + kFileHeaderSize, file.size() - kFileHeaderSize}, pixels - kFileHeaderSize, 1,
                    error);
}

// All or nothing: one bad entry discards the images already decoded.
std::vector<DecodedIco> DecodeIcoImages(const Bytes& file) {
  const Reader r{file.data(), file.size()};
  if (!r.Has(0, 6) || r.U16(0) != 0 || r.U16(2) != 1) return {};
  const std::size_t count = r.U16(4);
  if (count == 0 || !r.Has(0, 6 + 16 * count)) return {};
  std::vector<DecodedIco> images;
  std::size_t expected_offset = 6 + 16 * count;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::uint32_t size = r.U32(entry + 8);
    const std::uint32_t offset = r.U32(entry + 12);
    // Bitmaps one after another, in the order of their entries, up to the file's end.
    if (offset != expected_offset || size < kInfoHeaderSize || !r.Has(offset, size)) return {};
    expected_offset += size;
    // A PNG payload fails the header size test. Top-down bitmaps are refused as well, since the
    // mask loop below takes its rows as bottom-up.
    if (r.U32(offset) != kInfoHeaderSize || static_cast<std::int32_t>(r.U32(offset + 8)) <= 0) return {};
    auto dib = DecodeInfo(Reader{file.data() + offset, size}, 0, 2, nullptr);
    if (!dib) return {};
    DecodedIco out;
    out.width = file[entry] == 0 ? 256 : file[entry];
    out.height = file[entry + 1] == 0 ? 256 : file[entry + 1];
    // The directory entry and the bitmap must agree on the size, as the mask is measured with the
    // entry's.
    if (out.width != dib->image.width || out.height != dib->image.height) return {};
    out.bits_per_pixel = dib->bits_per_pixel;
    out.palette_size = static_cast<int>(dib->indexed.palette.size());
    out.image = dib->image;
    const std::uint32_t and_stride = RowStride(out.width, 1);
    if (static_cast<std::size_t>(and_stride) * out.height > size) return {};
    // The mask is the last part of the payload, so it is found by counting back from the end; the
    // test above keeps this from going below the payload's start.
    const std::size_t and_offset = offset + size - static_cast<std::size_t>(and_stride) * out.height;
    out.opaque.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
      for (int x = 0; x < out.width; ++x) {
        const std::uint8_t byte = file[and_offset + static_cast<std::size_t>(row) * and_stride + x / 8];
        const int y = out.height - 1 - row;
        out.opaque[static_cast<std::size_t>(y) * out.width + x] = !(byte & (0x80 >> (x % 8)));
      }
    }
    images.push_back(std::move(out));
  }
  if (expected_offset != file.size()) return {};
  return images;
}

// Empty both for a file that is no valid icon and for one with several images.
std::optional<DecodedIco> DecodeIco(const Bytes& file) {
  std::vector<DecodedIco> images = DecodeIcoImages(file);
  if (images.size() != 1) return std::nullopt;
  return std::move(images.front());
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors of the buffered write. A file that could not be opened also
  // ends here as false, because the stream has already failed.
  return static_cast<bool>(out.flush());
}

// An empty file gives empty bytes, and only one that cannot be opened gives no value.
std::optional<Bytes> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace imaging
