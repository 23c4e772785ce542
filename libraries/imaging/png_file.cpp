#include "png_file.h"

#include <png.h>

#include <csetjmp>

namespace imaging {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

// Rows already in the file's pixel layout. No time or text chunk is written, so the bytes
// depend on the pixels alone.
Bytes Encode(int width, int height, int bits, int colourType, const std::vector<png_color>& palette,
             const std::vector<std::vector<png_byte>>& rows) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  // Each row's filter chosen among all but Paeth: a reader such as stb_image undoes Paeth rows at
  // about half the speed of the others, and left out it costs only a tenth more bytes.
  constexpr int kFilters = PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG;
  png_set_filter(png, PNG_FILTER_TYPE_BASE, colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : kFilters);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits, colourType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (const std::vector<png_byte>& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

Bytes EncodePng24(const RgbImage& image) {
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      rows[static_cast<std::size_t>(y)].insert(rows[static_cast<std::size_t>(y)].end(), {c.r, c.g, c.b});
    }
  }
  return Encode(image.width, image.height, 8, PNG_COLOR_TYPE_RGB, {}, rows);
}

Bytes EncodePngIndexed(const IndexedImage& image, int bits) {
  std::vector<png_color> palette;
  for (const Rgb& c : image.palette) palette.push_back({c.r, c.g, c.b});
  const int perByte = 8 / bits;
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    std::vector<png_byte>& row = rows[static_cast<std::size_t>(y)];
    row.assign(static_cast<std::size_t>((image.width + perByte - 1) / perByte), 0);
    for (int x = 0; x < image.width; ++x) {
      const int index = image.indices[static_cast<std::size_t>(y) * image.width + x];
      const int shift = 8 - bits * (x % perByte + 1);
      row[static_cast<std::size_t>(x / perByte)] |= static_cast<png_byte>(index << shift);
    }
  }
  return Encode(image.width, image.height, bits, PNG_COLOR_TYPE_PALETTE, palette, rows);
}

}  // namespace imaging
