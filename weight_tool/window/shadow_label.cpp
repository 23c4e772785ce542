/*
 * Draws a label's text three times over a filled background and keeps the label's window as large
 * as that text. The look and the font come from the window's scale, first in the constructor and
 * later through UseScale. A new text or font arrives as a message, which resizes the window and
 * then has it repainted. Painting runs from HandleMessage to Draw, which reads the text back from
 * the window.
 */
#include "shadow_label.h"

#include <string>

#include "buffered_paint.h"
#include "scoped_win.h"
#include "window_scale.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

constexpr wchar_t kClassName[] = L"PaxtrimShadowLabel";

}  // namespace

void WinShadowLabel::Register(HINSTANCE instance) {
  RegisterOwnClass(instance, kClassName, LoadCursorW(nullptr, IDC_ARROW));
}

WinShadowLabel::WinShadowLabel(const layout::Place& place, const ControlParent& parent)
    : WinLabel(place), look_(parent.scale.TotalLook()), font_(parent.scale.Font(place.font)) {
  const RECT at = PlaceAtDpi(place, parent.scale.Dpi());
  // The place gives just the top left corner; width and height come from the measured text.
  const SIZE size = TextSize(font_, place.text, Margin());
  CreateChild(parent, kClassName, 0, {at.left, at.top, at.left + size.cx, at.top + size.cy}, this);
}

// The look first: the font's WM_SETFONT sizes the label with its margin.
void WinShadowLabel::UseScale(WindowScale& scale) {
  look_ = scale.TotalLook();
  Control::UseScale(scale);
}

void WinShadowLabel::Draw(HDC dc, const RECT& client) const {
  const ShadowLabelColours& colours = look_.colours;
  const int offset = look_.offset;
  {
    const ScopedBrush fill(CreateSolidBrush(colours.background));
    FillRect(dc, &client, fill.Get());
  }
  const std::string text = WindowTextUtf8(Hwnd());
  const SelectedObject font(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  // Later copies cover earlier ones, so the text itself goes last. At an offset of 1 the highlight
  // starts at (0, 0), the shadow at (2, 2) and the text between them at (1, 1), hence a margin of
  // twice the offset.
  SetTextColor(dc, colours.highlight);
  TextOutUtf8(dc, 0, 0, text);
  SetTextColor(dc, colours.shadow);
  TextOutUtf8(dc, 2 * offset, 2 * offset, text);
  SetTextColor(dc, colours.text);
  TextOutUtf8(dc, offset, offset, text);
}

LRESULT WinShadowLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(Hwnd(), message, wParam, [this](HDC dc, const RECT& client) { Draw(dc, client); })) {
    return 0;
  }
  switch (message) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      SizeWindowToText(Hwnd(), font_, Margin());
      if (LOWORD(lParam)) InvalidateRect(Hwnd(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
      // The default procedure stores the new text, so it runs before the label is measured.
      const LRESULT result = Default(message, wParam, lParam);
      SizeWindowToText(Hwnd(), font_, Margin());
      InvalidateRect(Hwnd(), nullptr, FALSE);
      return result;
    }
    // Hands the mouse to the window beneath, so that the label takes no clicks.
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace paxtrim::window
