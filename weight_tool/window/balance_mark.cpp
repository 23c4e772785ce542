#include "balance_mark.h"

#include "buffered_paint.h"
#include "cabin_scale.h"
#include "scoped_win.h"
#include "text_label.h"
#include "window_scale.h"

namespace paxtrim::window {
namespace {

constexpr wchar_t kClassName[] = L"PaxtrimBalanceMark";

}  // namespace

void WinBalanceMark::Register(HINSTANCE instance) { RegisterOwnClass(instance, kClassName); }

// Hidden until the form knows where it goes.
WinBalanceMark::WinBalanceMark(const layout::Place& place, const ControlParent& parent)
    : Control(place), dpi_(parent.scale.Dpi()) {
  CreateChild(parent, kClassName, 0, PlaceAtDpi(place, dpi_), this);
  ShowWindow(Hwnd(), SW_HIDE);
}

void WinBalanceMark::UseScale(WindowScale& scale) {
  dpi_ = scale.Dpi();
  MoveTo(at_);
}

void WinBalanceMark::MoveTo(const std::optional<CabinPoint>& at) {
  at_ = at;
  RECT before;
  GetWindowRect(Hwnd(), &before);
  const bool shown = IsWindowVisible(Hwnd()) != FALSE;
  if (!at) {
    if (!shown) return;
    ShowWindow(Hwnd(), SW_HIDE);
    RedrawAbove(Hwnd(), before);
    return;
  }
  const layout::Box box = layout::MarkBox(Place(), *at, dpi_);
  SetWindowPos(Hwnd(), nullptr, box.x, box.y, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RECT after;
  GetWindowRect(Hwnd(), &after);
  if (shown && EqualRect(&before, &after)) return;
  InvalidateRect(Hwnd(), nullptr, FALSE);
  if (shown) RedrawAbove(Hwnd(), before);
  RedrawAbove(Hwnd(), after);
}

// Two opposite quarters in the mark's colour, two in black, within a ring of the colour, the
// ring's width scaled with the window.
void WinBalanceMark::Draw(HDC dc) const {
  RECT client;
  GetClientRect(Hwnd(), &client);
  const COLORREF colour = Place().slot.part == Part::kCentreMark ? kCentreMarkColour : kEmptyCentreMarkColour;
  const int w = client.right, h = client.bottom;
  const ScopedPen pen(CreatePen(PS_INSIDEFRAME, MulDiv(1, dpi_, layout::kLayoutDpi), colour));
  const ScopedBrush light(CreateSolidBrush(colour));
  const SelectedObject selectedPen(dc, pen.Get());
  {
    const SelectedObject selectedBrush(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, 0, 0, w, h);
  }
  const SelectedObject selectedBrush(dc, light.Get());
  // Counter-clockwise from the first point to the second: the upper right and lower left quarters.
  Pie(dc, 0, 0, w, h, w, h / 2, w / 2, 0);
  Pie(dc, 0, 0, w, h, 0, h / 2, w / 2, h);
}

LRESULT WinBalanceMark::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_PRINTCLIENT:
      // Asked for by what lies above it, or by its own paint below: the symbol alone.
      Draw(reinterpret_cast<HDC>(wParam));
      return 0;
    default:
      break;
  }
  // Its own paint: what lies under it, itself among the window's marks.
  if (HandlePaintMessage(Hwnd(), message, wParam, [this](HDC dc, const RECT&) { PaintParentBackground(Hwnd(), dc); }))
    return 0;
  return Default(message, wParam, lParam);
}

}  // namespace paxtrim::window
