#include "main_window_parts.h"
#include "wide_text.h"

namespace paxtrim::window {
namespace {

HFONT CreateFontFace(LOGFONTW& font, const wchar_t* face) {
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

// Whether the font the system made is of the face asked for, and, away from 96 dpi, scalable:
// a bitmap face enlarged to another scale comes out coarse.
bool IsFaceAtScale(HFONT font, const wchar_t* face, int dpi) {
  wchar_t made[LF_FACESIZE] = L"";
  TEXTMETRICW metrics = {};
  HDC measure = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure, font);
  GetTextFaceW(measure, LF_FACESIZE, made);
  if (dpi != layout::kLayoutDpi) GetTextMetricsW(measure, &metrics);
  SelectObject(measure, old);
  DeleteDC(measure);
  if (lstrcmpiW(made, face) != 0) return false;
  return dpi == layout::kLayoutDpi || (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
}

constexpr ShadowLabelColours kTotalColours = {RGB(255, 0, 0), kWhite, kBlack, kWhite};
constexpr int kShadowOffset = 1;

}  // namespace

// 8 point at dpi: "MS Sans Serif" where it is installed (away from 96 dpi, in a scalable form or
// as its TrueType twin), else the system's message font face, at the same size.
HFONT CreateFormFont(layout::Font kind, int dpi) {
  LOGFONTW font = {};
  font.lfHeight = -MulDiv(layout::kFontPoints, dpi, 72);
  font.lfWeight = kind == layout::Font::kFormBold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  for (const char* face : {layout::kFontFace, layout::kScalableFontFace}) {
    const std::wstring wide = WideFromUtf8(face);
    HFONT created = CreateFontFace(font, wide.c_str());
    if (IsFaceAtScale(created, wide.c_str(), dpi)) return created;
    DeleteObject(created);
    if (dpi == layout::kLayoutDpi) break;
  }
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontFace(font, metrics.lfMessageFont.lfFaceName);
}

ShadowLabelLook TotalLabelLook(int dpi) { return {kTotalColours, Scaled(kShadowOffset, dpi)}; }

}  // namespace paxtrim::window
