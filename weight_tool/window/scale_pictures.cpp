#include "scale_pictures.h"

#include "picture_sets.h"

namespace paxtrim::window {
namespace {

SIZE SizeOf(layout::Size size) { return {size.width, size.height}; }

bool HasPictureSet(int dpi) {
  for (int set : layout::kPictureDpis) {
    if (set == dpi) return true;
  }
  return false;
}

// Where the first toggle showing a picture set lies on the cabin picture at dpi.
RECT SeatBoxOnCabin(int set, int dpi) {
  int seat = 0;
  while (static_cast<int>(*layout::SeatToggle(seat).seat) != set) ++seat;
  const layout::Box box = layout::SeatBoxOnCabin(seat, dpi);
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

}  // namespace

HBITMAP ScalePictures::Banner() {
  Load();
  return banner_.Get();
}

HBITMAP ScalePictures::Cabin() {
  Load();
  return cabin_.Get();
}

const SeatPictures& ScalePictures::Seat(layout::SeatPicture set) {
  Load();
  return seats_[static_cast<int>(set)];
}

void ScalePictures::Load() {
  if (loaded_) return;
  loaded_ = true;
  banner_ = LoadPictureForDpi(instance_, {IDB_BANNER, SizeOf(layout::kBannerSize)}, dpi_);
  cabin_ = LoadPictureForDpi(instance_, {IDB_CABIN, SizeOf(layout::kCabinSize)}, dpi_);
  grayed_ = LoadPictureForDpi(instance_, {IDB_SEAT_GRAYED, SizeOf(layout::kGrayedSeatSize)}, dpi_);
  const bool drawnForDpi = HasPictureSet(dpi_);
  for (int set = 0; set < kSets; ++set) {
    const int ids[2] = {layout::kSeatPictures[set].unchecked, layout::kSeatPictures[set].checked};
    for (int state = 0; state < 2; ++state) {
      // Reduced from another scale, an empty seat is cut from the cabin so as to match it still.
      seatBitmaps_[set][state] = state == 0 && !drawnForDpi
                                     ? CropPicture(cabin_.Get(), SeatBoxOnCabin(set, dpi_))
                                     : LoadPictureForDpi(instance_, {ids[state], SizeOf(layout::kSeatSize)}, dpi_);
    }
    seats_[set] = {seatBitmaps_[set][0].Get(), seatBitmaps_[set][1].Get(), grayed_.Get()};
  }
}

}  // namespace paxtrim::window
