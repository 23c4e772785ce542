/*
 * Makes 32-bit bitmaps for a given dpi from PNG resources, and cuts pieces out of bitmaps already
 * made. Loading searches the sets for a picture, decodes it and resamples it only when its size
 * differs from the scaled one. Both paths work on a Picture in memory and end in BitmapOf, whose
 * ScopedBitmap goes to the caller.
 */
#include "picture_sets.h"

#include <optional>

#include "display_scale.h"
#include "png_picture.h"
#include "resource_ids.h"

namespace paxtrim::window {
namespace {

constexpr int kSetCount = sizeof layout::kPictureDpis / sizeof layout::kPictureDpis[0];

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first, the order in which BitmapOf and PictureOf copy
  // pixels.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

ScopedBitmap BitmapOf(const Picture& picture) {
  const BITMAPINFO info = TopDown32(picture.width, picture.height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // One block copy is enough because 32-bit rows carry no padding: 3 pixels take exactly 12 bytes.
  if (bitmap) CopyMemory(bits, picture.pixels.data(), picture.pixels.size() * sizeof picture.pixels[0]);
  return ScopedBitmap(bitmap);
}

Picture PictureOf(HBITMAP bitmap) {
  BITMAP size = {};
  if (!GetObjectW(bitmap, sizeof size, &size)) return Picture{};
  Picture picture{size.bmWidth, size.bmHeight,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(size.bmWidth) * size.bmHeight)};
  BITMAPINFO info = TopDown32(size.bmWidth, size.bmHeight);
  const ScreenDc screen;
  GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(size.bmHeight), picture.pixels.data(), &info, DIB_RGB_COLORS);
  // BI_RGB leaves the top byte unused, so it is cleared: 0xFF102030 becomes 0x00102030.
  for (std::uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
  return picture;
}

// Set k's picture, decoded from its PNG resource; nothing where the set lacks it.
std::optional<Picture> LoadSet(HINSTANCE instance, int id, int set) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id + IDB_SET_STEP * set), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return std::nullopt;
  const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, found)));
  return DecodePng(data, SizeofResource(instance, found));
}

}  // namespace

ScopedBitmap LoadPictureForDpi(HINSTANCE instance, const PictureRequest& request, int dpi) {
  const SIZE size = Scaled(request.size96, dpi);
  // The set drawn for this scale, else the smallest larger one, else the largest there is.
  std::optional<Picture> picture;
  for (int set = 0; set < kSetCount && !picture; ++set) {
    // Needs kPictureDpis in rising order. With sets for 96 and 144, say, dpi 120 passes over 96
    // and takes 144; a set without this id leaves the search running.
    if (layout::kPictureDpis[set] >= dpi) picture = LoadSet(instance, request.id, set);
  }
  for (int set = kSetCount - 1; set >= 0 && !picture; --set) picture = LoadSet(instance, request.id, set);
  if (!picture) return ScopedBitmap();
  if (picture->width == size.cx && picture->height == size.cy) return BitmapOf(*picture);
  return BitmapOf(Resample(*picture, size.cx, size.cy));
}

ScopedBitmap CropPicture(HBITMAP picture, const RECT& area) {
  const Picture whole = PictureOf(picture);  // empty where the picture failed to load
  // An area past the right or bottom edge yields no bitmap.
  if (whole.width < area.right || whole.height < area.bottom) return ScopedBitmap();
  return BitmapOf(whole.Crop(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

}  // namespace paxtrim::window
