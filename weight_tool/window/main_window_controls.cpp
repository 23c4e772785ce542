#include "accessible_control.h"
#include "main_window_parts.h"
#include "subclass.h"
#include "text_label.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

// A control's place at dpi, in client coordinates: its corner and its size scaled each on its own.
RECT PlaceAtDpi(const layout::Place& place, int dpi) {
  const layout::Point at = layout::InClient(place);
  const POINT from = Scaled(POINT{at.x, at.y}, dpi);
  const SIZE extent = Scaled(SIZE{place.size.width, place.size.height}, dpi);
  return {from.x, from.y, from.x + extent.cx, from.y + extent.cy};
}

HFONT FontOf(const MainWindow& window, layout::Font font) {
  return font == layout::Font::kFormBold ? window.boldFont : window.font;
}

// Group boxes leave their inside to the parent, which clips its children; fill it here.
WNDPROC groupBoxProc = nullptr;  // the system's, under ours

LRESULT CALLBACK GroupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return 1;
  }
  return CallWindowProcW(groupBoxProc, hwnd, message, wParam, lParam);
}

// A slider's own messages that the window has a say in.
WNDPROC scrollBarProc = nullptr;  // the system's, under ours

LRESULT CALLBACK SliderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // The window turns the wheel into steps of the slider under the pointer.
      return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    case WM_GETOBJECT: {
      HWND label = GetDlgItem(GetParent(hwnd), GetDlgCtrlID(hwnd) - IDC_SLIDER_FIRST + IDC_BIG_LABEL_FIRST);
      if (const LRESULT answer =
              AnswerAccessibleObject(hwnd, wParam, lParam, {ROLE_SYSTEM_SLIDER, label, false, true}))
        return answer;
      break;
    }
    default:
      break;
  }
  return CallWindowProcW(scrollBarProc, hwnd, message, wParam, lParam);
}

// How every control gets what it draws with. Colours and pictures: asked of this window when the
// control paints (WM_CTLCOLORSTATIC and WM_CTLCOLORBTN for the system's controls and the text labels,
// kGetSeatPictures for the seat toggles, kGetShadowLabelLook for the shadow label). Fonts: given by
// WM_SETFONT at creation and at every change of scale; only the text labels, created in numbers,
// ask this window with WM_GETFONT until they are given one, as a dialog's controls do.
HWND CreateSystemControl(MainWindow& window, const layout::Place& place, const wchar_t* className, DWORD style) {
  HWND child = CreateWindowUtf8(0, className, place.text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                PlaceAtDpi(place, window.dpi), window.hwnd, place.id, window.instance, nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(window, place.font)), FALSE);
  return child;
}

HWND CreateControl(MainWindow& window, const layout::Place& place) {
  const RECT at = PlaceAtDpi(place, window.dpi);
  switch (place.kind) {
    case layout::Kind::kSlider: {
      HWND slider = CreateSystemControl(window, place, L"SCROLLBAR", SBS_HORZ | WS_TABSTOP);
      scrollBarProc = SubclassWindow(slider, SliderProc);
      return slider;
    }
    case layout::Kind::kButton:
      return CreateSystemControl(window, place, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP);
    case layout::Kind::kGroupBox: {
      HWND box = CreateSystemControl(window, place, L"BUTTON", BS_GROUPBOX);
      groupBoxProc = SubclassWindow(box, GroupBoxProc);
      return box;
    }
    case layout::Kind::kLabel:
      return CreateTextLabel(window.hwnd, place.id, place.text, at.left, at.top);
    case layout::Kind::kShadowLabel:
      return CreateShadowLabel(window.hwnd, place.id, place.text, at.left, at.top, FontOf(window, place.font));
    case layout::Kind::kSeatToggle:
      return CreateSeatToggle(window.hwnd, place.id, place.text, at.left, at.top, at.right - at.left,
                              at.bottom - at.top);
    case layout::Kind::kPanel:
    case layout::Kind::kPicture:
      break;
  }
  return nullptr;
}

bool InRange(int id, int first, int count) { return id >= first && id < first + count; }

// The form's view of the control with that id.
void Attach(MainWindow& window, int id, HWND hwnd) {
  if (InRange(id, IDC_SLIDER_FIRST, kBaggageCount)) window.sliders[id - IDC_SLIDER_FIRST] = hwnd;
  if (InRange(id, IDC_SEAT_FIRST, kSeatCount)) window.seats[id - IDC_SEAT_FIRST] = hwnd;
  if (InRange(id, IDC_BIG_LABEL_FIRST, kBaggageCount)) window.bigLabels[id - IDC_BIG_LABEL_FIRST].Attach(hwnd);
  if (InRange(id, IDC_SMALL_LABEL_FIRST, kBaggageCount)) window.smallLabels[id - IDC_SMALL_LABEL_FIRST].Attach(hwnd);
  if (id == IDC_ANZPGES) window.passengerLabel.Attach(hwnd);
  if (id == IDC_ANZTOTALW) window.totalLabel.Attach(hwnd);
}

}  // namespace

void CreateControls(MainWindow& window) {
  for (int i = 0; i < layout::kPlaceCount; ++i) {
    const layout::Place& place = layout::kPlaces[i];
    window.placed[i] = CreateControl(window, place);
    if (window.placed[i]) Attach(window, place.id, window.placed[i]);
  }
  for (int i = 0; i < kSeatCount; ++i) window.seatToggles[i].Attach(window.seats[i]);
  for (int i = 0; i < kBaggageCount; ++i) {
    window.baggageSliders[i].Attach(window.sliders[i], [&window, i] {
      (*window.form.*TMainForm::kSliderChangeHandlers[i])();
    });
  }
}

// At a change of scale: every control at its place, in the window's new fonts; labels fit
// themselves to their text in the new font.
void PlaceControls(MainWindow& window) {
  for (int i = 0; i < layout::kPlaceCount; ++i) {
    const layout::Place& place = layout::kPlaces[i];
    if (!window.placed[i]) continue;
    const RECT at = PlaceAtDpi(place, window.dpi);
    const UINT sized = place.size.width == layout::kSizedToText.width ? SWP_NOSIZE : 0;
    SetWindowPos(window.placed[i], nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | sized);
    if (place.font != layout::Font::kNone)
      SendMessageW(window.placed[i], WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(window, place.font)), FALSE);
  }
}

// Labels over the cabin picture are white; all other text is black on the white panel.
COLORREF TextColour(int id) {
  const layout::Place* place = layout::WithId(id);
  return place && place->colour == layout::Colour::kWhite ? kWhite : kBlack;
}

}  // namespace paxtrim::window
