#include "window_scale.h"

#include "display_scale.h"
#include "wide_text.h"

namespace paxtrim::window {
namespace {

ScopedFont CreateFontFace(LOGFONTW& font, const wchar_t* face) {
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return ScopedFont(CreateFontIndirectW(&font));
}

// Whether the font the system made is of the face asked for, and, away from 96 dpi, scalable:
// a bitmap face enlarged to another scale comes out coarse.
bool IsFaceAtScale(HFONT font, const wchar_t* face, int dpi) {
  wchar_t made[LF_FACESIZE] = L"";
  TEXTMETRICW metrics = {};
  {
    const MemoryDc measure;
    const SelectedObject selected(measure.Get(), font);
    GetTextFaceW(measure.Get(), LF_FACESIZE, made);
    if (dpi != layout::kLayoutDpi) GetTextMetricsW(measure.Get(), &metrics);
  }
  if (lstrcmpiW(made, face) != 0) return false;
  return dpi == layout::kLayoutDpi || (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
}

// 8 point at dpi: "MS Sans Serif" where it is installed (away from 96 dpi, in a scalable form or
// as its TrueType twin), else the system's message font face, at the same size.
ScopedFont CreateFormFont(layout::Font kind, int dpi) {
  LOGFONTW font = {};
  font.lfHeight = -MulDiv(layout::kFontPoints, dpi, 72);
  font.lfWeight = kind == layout::Font::kFormBold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  for (const char* face : {layout::kFontFace, layout::kScalableFontFace}) {
    const std::wstring wide = WideFromUtf8(face);
    ScopedFont created = CreateFontFace(font, wide.c_str());
    if (IsFaceAtScale(created.Get(), wide.c_str(), dpi)) return created;
    if (dpi == layout::kLayoutDpi) break;
  }
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontFace(font, metrics.lfMessageFont.lfFaceName);
}

constexpr ShadowLabelColours kTotalColours = {RGB(255, 0, 0), kWhite, kBlack, kWhite};
constexpr int kShadowOffset = 1;

HBRUSH PanelBrush(layout::Colour colour) {
  return colour == layout::Colour::kWhite ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                          : GetSysColorBrush(COLOR_BTNFACE);
}

void DrawPicture(HDC dc, HBITMAP picture, POINT at) {
  BITMAP size;
  if (!GetObjectW(picture, sizeof size, &size)) return;
  const MemoryDc source(dc);
  const SelectedObject selected(source.Get(), picture);
  BitBlt(dc, at.x, at.y, size.bmWidth, size.bmHeight, source.Get(), 0, 0, SRCCOPY);
}

}  // namespace

WindowScale::WindowScale(HINSTANCE instance, int dpi)
    : dpi_(dpi),
      font_(CreateFormFont(layout::Font::kForm, dpi)),
      boldFont_(CreateFormFont(layout::Font::kFormBold, dpi)),
      totalLook_{kTotalColours, Scaled(kShadowOffset, dpi)},
      pictures_(instance, dpi) {}

HFONT WindowScale::Font(layout::Font font) const {
  switch (font) {
    case layout::Font::kForm:
      return font_.Get();
    case layout::Font::kFormBold:
      return boldFont_.Get();
    case layout::Font::kNone:
      break;
  }
  return nullptr;
}

void WindowScale::PaintPanels(HDC dc) {
  for (const layout::Place& place : layout::kPlaces) {
    const layout::Point at = layout::InClient(place);
    if (place.kind == layout::Kind::kPanel) {
      // Both corners scaled, so that the panels meet.
      const POINT from = Scaled(POINT{at.x, at.y}, dpi_);
      const POINT to = Scaled(POINT{at.x + place.size.width, at.y + place.size.height}, dpi_);
      const RECT area = {from.x, from.y, to.x, to.y};
      FillRect(dc, &area, PanelBrush(place.colour));
    } else if (place.kind == layout::Kind::kPicture) {
      DrawPicture(dc, place.id == IDB_BANNER ? pictures_.Banner() : pictures_.Cabin(), Scaled(POINT{at.x, at.y}, dpi_));
    }
  }
}

}  // namespace paxtrim::window
