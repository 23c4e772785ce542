#include "main_window_parts.h"

namespace paxtrim::window {
namespace {

HFONT CreateFontFace(LOGFONTA& font, const char* face) {
  lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&font);
}

// Whether the font the system made is of the face asked for, and, away from 96 dpi, scalable:
// a bitmap face enlarged to another scale comes out coarse.
bool IsFaceAtScale(HFONT font, const char* face, int dpi) {
  char made[LF_FACESIZE] = "";
  TEXTMETRICA metrics = {};
  HDC measure = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure, font);
  GetTextFaceA(measure, LF_FACESIZE, made);
  if (dpi != layout::kLayoutDpi) GetTextMetricsA(measure, &metrics);
  SelectObject(measure, old);
  DeleteDC(measure);
  if (lstrcmpiA(made, face) != 0) return false;
  return dpi == layout::kLayoutDpi || (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
}

constexpr ShadowLabelColours kTotalColours = {RGB(255, 0, 0), kWhite, kBlack, kWhite};
constexpr int kShadowOffset = 1;

}  // namespace

// 8 point at dpi: "MS Sans Serif" where it is installed (away from 96 dpi, in a scalable form or
// as its TrueType twin), else the system's message font face, at the same size.
HFONT CreateFormFont(layout::Font kind, int dpi) {
  LOGFONTA font = {};
  font.lfHeight = -MulDiv(layout::kFontPoints, dpi, 72);
  font.lfWeight = kind == layout::Font::kFormBold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  for (const char* face : {layout::kFontFace, layout::kScalableFontFace}) {
    HFONT created = CreateFontFace(font, face);
    if (IsFaceAtScale(created, face, dpi)) return created;
    DeleteObject(created);
    if (dpi == layout::kLayoutDpi) break;
  }
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontFace(font, metrics.lfMessageFont.lfFaceName);
}

ShadowLabelLook TotalLabelLook(int dpi) { return {kTotalColours, Scaled(kShadowOffset, dpi)}; }

}  // namespace paxtrim::window
