// The window's pictures at one scale, held by one object: decoded when first asked for, which is
// at the window's first paint, after its first activation, and freed with the object.
#pragma once

#include <windows.h>

#include "form_layout.h"
#include "scoped_win.h"

namespace paxtrim::window {

// What a seat toggle shows in each state.
struct SeatPictures {
  HBITMAP unchecked = nullptr;
  HBITMAP checked = nullptr;
  HBITMAP grayed = nullptr;
};

class ScalePictures {
 public:
  ScalePictures(HINSTANCE instance, int dpi) : instance_(instance), dpi_(dpi) {}
  ScalePictures(const ScalePictures&) = delete;
  ScalePictures& operator=(const ScalePictures&) = delete;

  HBITMAP Banner();
  HBITMAP Cabin();
  const SeatPictures& Seat(layout::SeatPicture set);

 private:
  static constexpr int kSets = sizeof layout::kSeatPictures / sizeof layout::kSeatPictures[0];

  void Load();

  HINSTANCE instance_;
  int dpi_;
  bool loaded_ = false;
  ScopedBitmap banner_;
  ScopedBitmap cabin_;
  ScopedBitmap grayed_;
  ScopedBitmap seatBitmaps_[kSets][2];  // by layout::SeatPicture: unchecked, checked
  SeatPictures seats_[kSets];
};

}  // namespace paxtrim::window
