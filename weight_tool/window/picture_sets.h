// The window's pictures for a display scale: the set drawn for it, or the next larger set
// reduced to it.
#pragma once

#include <windows.h>

#include "scoped_win.h"

namespace paxtrim::window {

// Set k, drawn at layout::kPictureDpis[k], has its resources numbered IDB_SET_STEP * k on.

struct PictureRequest {
  int id;       // the 100 % picture's resource number
  SIZE size96;  // its size at 100 %
};

// The picture at dpi, Scaled(size96, dpi) in size.
ScopedBitmap LoadPictureForDpi(HINSTANCE instance, const PictureRequest& picture, int dpi);
// A rectangle of a picture, as a picture of its own.
ScopedBitmap CropPicture(HBITMAP picture, const RECT& area);

}  // namespace paxtrim::window
