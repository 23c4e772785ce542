#include "shadow_label.h"

#include <string>

#include "buffered_paint.h"
#include "text_label.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

constexpr wchar_t kClassName[] = L"PaxtrimShadowLabel";
constexpr int kFontSlot = 0;

const ShadowLabelLook& Look(HWND hwnd) {
  return *reinterpret_cast<const ShadowLabelLook*>(
      SendMessageW(GetParent(hwnd), kGetShadowLabelLook, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0));
}

// Room for the highlight and shadow copies on either side of the text.
int Margin(HWND hwnd) { return 2 * Look(hwnd).offset; }

HFONT Font(HWND hwnd) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, kFontSlot)); }

void Draw(HWND hwnd, HDC dc, const RECT& client) {
  const ShadowLabelLook& look = Look(hwnd);
  const ShadowLabelColours& colours = look.colours;
  const int offset = look.offset;
  HBRUSH fill = CreateSolidBrush(colours.background);
  FillRect(dc, &client, fill);
  DeleteObject(fill);

  const std::string text = WindowTextUtf8(hwnd);
  HGDIOBJ oldFont = SelectObject(dc, Font(hwnd));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.highlight);
  TextOutUtf8(dc, 0, 0, text);
  SetTextColor(dc, colours.shadow);
  TextOutUtf8(dc, 2 * offset, 2 * offset, text);
  SetTextColor(dc, colours.text);
  TextOutUtf8(dc, offset, offset, text);
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK ShadowLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePaintMessage(hwnd, message, wParam, [hwnd](HDC dc, const RECT& client) { Draw(hwnd, dc, client); })) {
    return 0;
  }
  switch (message) {
    case WM_SETFONT:
      SetWindowLongPtrW(hwnd, kFontSlot, static_cast<LONG_PTR>(wParam));
      SizeWindowToText(hwnd, Font(hwnd), Margin(hwnd));
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrW(hwnd, kFontSlot);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
      SizeWindowToText(hwnd, Font(hwnd), Margin(hwnd));
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterShadowLabelClass(HINSTANCE instance) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ShadowLabelProc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);
}

HWND CreateShadowLabel(HWND parent, int id, const char* text, int x, int y, HFONT font) {
  const auto* look = reinterpret_cast<const ShadowLabelLook*>(
      SendMessageW(parent, kGetShadowLabelLook, static_cast<WPARAM>(id), 0));
  const SIZE size = TextSize(font, text, 2 * look->offset);
  HWND label = CreateWindowUtf8(0, kClassName, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                {x, y, x + size.cx, y + size.cy}, parent, id,
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

}  // namespace paxtrim::window
