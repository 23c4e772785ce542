// The weight tool's pictures, each drawn from scratch.
#pragma once

#include <string>
#include <vector>

#include "bmp_file.h"
#include "canvas.h"
#include "colour.h"
#include "drawing.h"
#include "lettering.h"
#include "palette.h"
#include "form_layout.h"

namespace paxtrim::art {

using namespace imaging;

using SeatKind = layout::SeatPicture;

struct SeatPictures {
  RgbImage empty;
  RgbImage taken;
};

struct Icon {
  RgbImage image;
  std::vector<bool> opaque;
};

// Each picture of the 96-dpi layout is drawn for a dpi: its size every length of the layout
// scaled (layout::ScaledLength), its drawing scaled by dpi / 96.
RgbImage DrawBanner(int dpi);
SeatPictures DrawSeat(SeatKind kind, int dpi);
RgbImage DrawCabin(int dpi);
RgbImage DrawGrayedSeat();
// The icon, `size` pixels square.
Icon DrawIcon(int size);

using layout::kPictureDpis;

// The file of a picture of the set for dpi: stem.png at 100 %, stem_125.png and so on; the build
// takes the scale of a picture's resource from it.
inline std::string PictureFileName(const std::string& stem, int dpi) {
  if (dpi == layout::kLayoutDpi) return stem + ".png";
  return stem + "_" + std::to_string(dpi * 100 / layout::kLayoutDpi) + ".png";
}
// The icon's sizes.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 256};

inline void ScaleDrawing(cairo_t* cr, int dpi) {
  cairo_scale(cr, static_cast<double>(dpi) / layout::kLayoutDpi, static_cast<double>(dpi) / layout::kLayoutDpi);
}

// The canvas of a picture of the 96-dpi layout drawn for dpi: filled with its ground colour,
// the drawing scaled.
class PictureCanvas : public Canvas {
 public:
  PictureCanvas(int width, int height, int dpi, Rgb ground)
      : Canvas(layout::ScaledLength(width, dpi), layout::ScaledLength(height, dpi)) {
    SetRgb(cr(), ground.r, ground.g, ground.b);
    cairo_paint(cr());
    ScaleDrawing(cr(), dpi);
  }
};

}  // namespace paxtrim::art
