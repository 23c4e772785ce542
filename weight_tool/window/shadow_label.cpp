#include "shadow_label.h"

#include <string>

#include "buffered_paint.h"
#include "text_label.h"

namespace paxtrim::window {
namespace {

constexpr char kClassName[] = "PaxtrimShadowLabel";
constexpr int kFontSlot = 0;

const ShadowLabelLook& Look(HWND hwnd) {
  return *reinterpret_cast<const ShadowLabelLook*>(
      SendMessageA(GetParent(hwnd), kGetShadowLabelLook, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0));
}

// Room for the highlight and shadow copies on either side of the text.
int Margin(HWND hwnd) { return 2 * Look(hwnd).offset; }

HFONT Font(HWND hwnd) { return reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kFontSlot)); }

void Draw(HWND hwnd, HDC dc, const RECT& client) {
  const ShadowLabelLook& look = Look(hwnd);
  const ShadowLabelColours& colours = look.colours;
  const int offset = look.offset;
  HBRUSH fill = CreateSolidBrush(colours.background);
  FillRect(dc, &client, fill);
  DeleteObject(fill);

  const std::string text = LabelText(hwnd);
  const int length = static_cast<int>(text.size());
  HGDIOBJ oldFont = SelectObject(dc, Font(hwnd));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.highlight);
  TextOutA(dc, 0, 0, text.data(), length);
  SetTextColor(dc, colours.shadow);
  TextOutA(dc, 2 * offset, 2 * offset, text.data(), length);
  SetTextColor(dc, colours.text);
  TextOutA(dc, offset, offset, text.data(), length);
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK ShadowLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(hwnd, message, wParam, [hwnd](HDC dc, const RECT& client) { Draw(hwnd, dc, client); })) {
    return 0;
  }
  switch (message) {
    case WM_SETFONT:
      SetWindowLongPtrA(hwnd, kFontSlot, static_cast<LONG_PTR>(wParam));
      SizeWindowToText(hwnd, Font(hwnd), Margin(hwnd));
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrA(hwnd, kFontSlot);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      SizeWindowToText(hwnd, Font(hwnd), Margin(hwnd));
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterShadowLabelClass(HINSTANCE instance) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ShadowLabelProc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);
}

HWND CreateShadowLabel(HWND parent, int id, const char* text, int x, int y, HFONT font) {
  const auto* look = reinterpret_cast<const ShadowLabelLook*>(
      SendMessageA(parent, kGetShadowLabelLook, static_cast<WPARAM>(id), 0));
  const SIZE size = TextSize(font, text, 2 * look->offset);
  HWND label = CreateWindowExA(0, kClassName, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, size.cx, size.cy,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

}  // namespace paxtrim::window
