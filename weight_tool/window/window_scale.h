// What the window draws with at one display scale: its fonts, the total's look and the pictures,
// made when the window takes the scale and freed with it. The window pushes it to every control
// when it is made and at each change of scale; no control asks for it while painting.
#pragma once

#include <windows.h>

#include "form_layout.h"
#include "scale_pictures.h"
#include "scoped_win.h"
#include "shadow_label.h"

namespace paxtrim::window {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

class WindowScale {
 public:
  WindowScale(HINSTANCE instance, int dpi);

  int Dpi() const { return dpi_; }
  // The layout's font at this scale; null for none.
  HFONT Font(layout::Font font) const;
  const ShadowLabelLook& TotalLook() const { return totalLook_; }
  ScalePictures& Pictures() { return pictures_; }

  // The panels and pictures under the controls, in the order of the layout table.
  void PaintPanels(HDC dc);

 private:
  int dpi_;
  ScopedFont font_;
  ScopedFont boldFont_;
  ShadowLabelLook totalLook_;
  ScalePictures pictures_;
};

}  // namespace paxtrim::window
