/*
 * Converts between RGB pixels, 8-bit palettised images and Windows bitmap bytes, and checks images
 * against the rules for size, colour table and black. Quantize builds an image, Check judges it,
 * and EncodeBmp with WriteFile stores it; ReadFile with DecodeBmp goes the other way. In memory
 * rows run from the top without padding, while files hold them padded and usually bottom-up, so
 * the encoder and decoder must agree on both conversions. Pure black stands for transparency
 * throughout.
 */
#include "indexed_bitmap.h"

#include <cstdio>
#include <cstring>

namespace gaugebitmap {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}
// Low half first, and low byte first within it, whatever the host's byte order: 1078 is written as
// 36 04 00 00 in hex.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
std::uint32_t Get16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Get32(const std::uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
int RowBytes(int width) { return (width + 3) & ~3; }

// Squared distance weighted 2, 4, 3, so a difference in green counts most. It serves only for
// comparison, hence no root; the largest value, 585225, fits an int.
int Distance(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// The false result only suits conditions; the decoders call this before a comma and return nullopt
// themselves. A null `error` drops the text.
bool Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return false;
}

}  // namespace

IndexedBitmap Quantize(int width, int height, const std::vector<Rgb>& rgb,
                       const std::vector<bool>& transparent, const Palette& palette) {
  IndexedBitmap out;
  out.width = width;
  out.height = height;
  out.palette = palette;
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  // Transparent pixels use the first pure black entry. If the palette has none, the mask has no
  // effect and those pixels are matched by colour like the rest.
  int black = -1;
  for (int i = 0; i < 256 && black < 0; ++i)
    if (palette[i].IsPureBlack()) black = i;
  for (std::size_t p = 0; p < out.pixels.size(); ++p) {
    // Pixels beyond the end of a short mask count as opaque.
    if (black >= 0 && p < transparent.size() && transparent[p]) {
      out.pixels[p] = static_cast<std::uint8_t>(black);
      continue;
    }
    int best = -1, best_distance = 0;
    for (int i = 0; i < 256; ++i) {
      if (palette[i].IsPureBlack()) continue;
      const int d = Distance(rgb[p], palette[i]);
      // The strict comparison keeps the lowest index among equally near colours.
      if (best < 0 || d < best_distance) best = i, best_distance = d;
    }
    // Index 0 is the fallback for a palette that is entirely pure black.
    out.pixels[p] = static_cast<std::uint8_t>(best < 0 ? 0 : best);
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmp(const IndexedBitmap& image) {
  const int row = RowBytes(image.width);
  // Pixels start at byte 1078, after both headers and the colour table. A 5x3 image adds three
  // 8-byte rows, making a file of 1102 bytes.
  const std::uint32_t offset = 14 + 40 + 256 * 4;
  const std::uint32_t data_size = static_cast<std::uint32_t>(row) * image.height;
  std::vector<std::uint8_t> out;
  out.reserve(offset + data_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + data_size);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, image.width);
  Put32(out, image.height);  // positive: bottom-up rows
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // uncompressed
  Put32(out, data_size);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 256);
  Put32(out, 0);
  for (const Rgb& c : image.palette) {
    // Colour table entries are stored blue, green, red, then a reserved zero byte.
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* src = &image.pixels[static_cast<std::size_t>(y) * image.width];
    out.insert(out.end(), src, src + image.width);
    out.insert(out.end(), row - image.width, 0);
  }
  return out;
}

std::optional<IndexedBitmap> DecodeDib(const std::uint8_t* data, std::size_t size, std::string* error) {
  // The size test must come first, as Get32 reads four bytes. The header's own length may exceed
  // 40 but not the data.
  if (size < 40 || Get32(data) < 40 || Get32(data) > size) return Fail(error, "bitmap header truncated"), std::nullopt;
  const std::uint32_t header = Get32(data);
  const std::int32_t width = static_cast<std::int32_t>(Get32(data + 4));
  const std::int32_t height = static_cast<std::int32_t>(Get32(data + 8));
  if (Get16(data + 12) != 1 || Get16(data + 14) != 8)
    return Fail(error, "bitmap is not 8 bits per pixel"), std::nullopt;
  if (Get32(data + 16) != 0) return Fail(error, "bitmap is compressed"), std::nullopt;
  std::uint32_t colours = Get32(data + 32);
  // In a bitmap header, a count of zero means the full table for the bit depth.
  if (colours == 0) colours = 256;
  if (colours > 256) return Fail(error, "bitmap colour table too long"), std::nullopt;
  const std::int32_t rows = height < 0 ? -height : height;
  // The upper limits also bound the size arithmetic and the allocation below.
  if (width <= 0 || rows <= 0 || width > 8192 || rows > 8192)
    return Fail(error, "bitmap size out of range"), std::nullopt;
  const std::size_t row = static_cast<std::size_t>(RowBytes(width));
  // The table follows the header's stated length, so longer header variants decode too.
  const std::size_t table = header;
  const std::size_t pixels = table + colours * 4;
  // Padding counts here, even that of the last row.
  if (pixels + row * rows > size) return Fail(error, "bitmap data truncated"), std::nullopt;

  IndexedBitmap out;
  out.width = width;
  out.height = rows;
  out.colours = static_cast<int>(colours);
  for (std::uint32_t i = 0; i < colours; ++i) {
    const std::uint8_t* c = data + table + 4 * i;
    out.palette[i] = {c[2], c[1], c[0]};
  }
  out.pixels.resize(static_cast<std::size_t>(width) * rows);
  for (int y = 0; y < rows; ++y) {
    // A positive height means bottom-up storage: with 3 rows, output row 0 comes from stored row
    // 2. A negative height marks rows already stored top first.
    const int src_row = height > 0 ? rows - 1 - y : y;
    std::memcpy(&out.pixels[static_cast<std::size_t>(y) * width], data + pixels + row * src_row, width);
  }
  // An index past a short table would otherwise show a zero-filled palette entry, which is pure
  // black and so reads as transparent.
  for (std::uint8_t& p : out.pixels)
    if (p >= colours) return Fail(error, "bitmap pixel outside its colour table"), std::nullopt;
  return out;
}

// Only the signature of the 14-byte file header is used; DecodeDib locates the pixels from the
// info header and colour count.
std::optional<IndexedBitmap> DecodeBmp(const std::vector<std::uint8_t>& file, std::string* error) {
  if (file.size() < 14 || file[0] != 'B' || file[1] != 'M') return Fail(error, "not a BMP file"), std::nullopt;
  return DecodeDib(file.data() + 14, file.size() - 14, error);
}

// Reports the first breach only. The size must be settled before the pixel loop, because the mask
// is indexed with the image's dimensions and must hold an entry for each pixel.
std::string Check(const IndexedBitmap& image, const Rules& rules) {
  char text[160];
  if (image.colours != 256) {
    std::snprintf(text, sizeof text, "colour table has %d entries, want 256", image.colours);
    return text;
  }
  if (image.width != rules.width || image.height != rules.height) {
    std::snprintf(text, sizeof text, "size %dx%d, want %dx%d", image.width, image.height, rules.width,
                  rules.height);
    return text;
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const bool black = image.At(x, y).IsPureBlack();
      const std::size_t p = static_cast<std::size_t>(y) * image.width + x;
      bool want_black = false;
      if (!rules.transparent_black) {
        want_black = false;
      } else if (rules.transparent) {
        want_black = (*rules.transparent)[p];
      } else {
        continue;  // transparency wanted, but where is not known
      }
      if (black != want_black) {
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %spure black", x, y, black ? "" : "not ");
        return text;
      }
    }
  }
  return {};
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes->clear();
  std::uint8_t buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes->insert(bytes->end(), buffer, buffer + n);
  // A short read ends the loop for both end of file and failure, and ferror tells them apart.
  // After a failure `bytes` keeps what was read so far.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered data and can fail itself, so its result counts too. It stands first
  // in the condition so that the file is closed even after a failed write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace gaugebitmap
