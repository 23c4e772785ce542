#include "main_window.h"

#include "main_window_parts.h"
#include "program_title.h"
#include "resource_ids.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The layout at 96 dpi; at another, every length and client position is Scaled from it.
constexpr SIZE kClient = {layout::kClientSize.width, layout::kClientSize.height};

MainWindow* From(HWND hwnd) { return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

FormControls Controls(MainWindow& window) {
  FormControls controls;
  controls.anzPges = &window.passengerLabel;
  controls.anzTotalW = &window.totalLabel;
  for (int i = 0; i < kBaggageCount; ++i) {
    controls.bigLabels[i] = &window.bigLabels[i];
    controls.smallLabels[i] = &window.smallLabels[i];
    controls.sliders[i] = &window.baggageSliders[i];
  }
  for (int i = 0; i < kSeatCount; ++i) controls.seats[i] = &window.seatToggles[i];
  return controls;
}

SIZE FrameSize(int dpi) { return FrameSizeForDpi(Scaled(kClient, dpi), kStyle, kExStyle, dpi); }

// The frame around the client area at dpi, as the system gives its size.
SIZE FrameMargin(int dpi) {
  const SIZE client = Scaled(kClient, dpi);
  const SIZE frame = FrameSize(dpi);
  return {frame.cx - client.cx, frame.cy - client.cy};
}

// Where the frame drawn is not the one the system gave the size of (Wine draws every frame at the
// system's dpi), the window grows or shrinks by the difference, so that the client area is exact;
// the frame as drawn then bounds the window's size.
void FitClientArea(MainWindow& window) {
  const SIZE wanted = Scaled(kClient, window.dpi);
  RECT client;
  RECT frame;
  GetClientRect(window.hwnd, &client);
  GetWindowRect(window.hwnd, &frame);
  if (client.right == wanted.cx && client.bottom == wanted.cy) return;
  window.frameMargin = {frame.right - frame.left - client.right, frame.bottom - frame.top - client.bottom};
  SetWindowPos(window.hwnd, nullptr, 0, 0, wanted.cx + window.frameMargin.cx, wanted.cy + window.frameMargin.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's fonts, shadow offset and pictures for dpi; the caller frees those they replace.
void ApplyDpi(MainWindow& window, int dpi) {
  window.dpi = dpi;
  window.frameMargin = FrameMargin(dpi);
  window.font = CreateFormFont(layout::Font::kForm, dpi);
  window.boldFont = CreateFormFont(layout::Font::kFormBold, dpi);
  window.totalLook = TotalLabelLook(dpi);
  window.pictures = {};
  window.picturesLoaded = false;
}

bool OnCreate(HWND hwnd, const CREATESTRUCTW& create) {
  auto* window = static_cast<MainWindow*>(create.lpCreateParams);
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  window->hwnd = hwnd;
  // Opened at the primary monitor's scale; the monitor it came to decides.
  const int dpi = WindowDpi(hwnd);
  const bool otherScale = dpi != window->dpi;
  ApplyDpi(*window, dpi);
  if (otherScale) {
    const SIZE frame = FrameSize(dpi);
    SetWindowPos(hwnd, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea(*window);
  }
  CreateControls(*window);
  window->desktop.emplace(hwnd, ProgramTitle(ModulePathUtf8()));
  // The form takes the working directory now, at window creation.
  window->form.emplace(Controls(*window), *window->desktop, window->file);
  // Focus marks hidden until the keyboard is used, unless the user wants them always.
  BOOL cuesAlways = FALSE;
  SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cuesAlways, 0);
  if (!cuesAlways) SendMessageW(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
  return true;
}

void OnDestroy(MainWindow& window) {
  window.form.reset();
  FreePictures(window.pictures);
  DeleteObject(window.font);
  DeleteObject(window.boldFont);
  PostQuitMessage(0);
}

// Moved to a monitor of another scale: everything laid out again at its dpi, in the frame the
// system suggests (of the size WM_GETDPISCALEDSIZE gave it).
void OnDpiChanged(MainWindow& window, int dpi, const RECT& suggested) {
  if (dpi == window.dpi) return;
  const Pictures oldPictures = window.pictures;
  HFONT oldFonts[2] = {window.font, window.boldFont};
  ApplyDpi(window, dpi);

  SetWindowPos(window.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  FitClientArea(window);
  PlaceControls(window);
  RedrawWindow(window.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);

  FreePictures(oldPictures);
  for (HFONT font : oldFonts) DeleteObject(font);
}

bool OnGetDpiScaledSize(int dpi, SIZE& size) {
  size = FrameSize(dpi);
  return true;
}

void OnPaint(MainWindow& window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window.hwnd, &ps);
  PaintBackground(window, dc);
  EndPaint(window.hwnd, &ps);
}

// Like a dialog: the focus goes back where it was, at first to vbNose.
void RestoreFocus(MainWindow& window) {
  SetFocus(window.focus && IsWindow(window.focus) ? window.focus : window.sliders[0]);
}

void OnActivated(MainWindow& window) {
  RestoreFocus(window);
  RunEventHandler(*window.desktop, [&window] { window.form->WindowActivated(); });
}

void OnActivate(MainWindow& window, WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window.hwnd, focus)) window.focus = focus;
  } else if (!HIWORD(wParam)) {
    OnActivated(window);
  }
}

// A window started minimised may be restored while it stays the active window.
void OnSize(MainWindow& window, WPARAM kind) {
  if (kind == SIZE_RESTORED && GetActiveWindow() == window.hwnd) OnActivated(window);
}

void OnCommand(MainWindow& window, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if ((id == IDC_BUTTON2 && code == BN_CLICKED) || id == IDOK) {
    window.Run(&TMainForm::Button2Click);
  } else if (id >= IDC_SEAT_FIRST && id < IDC_SEAT_FIRST + kSeatCount && code == BN_CLICKED) {
    window.Run(TMainForm::kSeatClickHandlers[id - IDC_SEAT_FIRST]);
  }
  // IDCANCEL, from Escape, does nothing.
}

void OnHScroll(MainWindow& window, WPARAM wParam, HWND scrollBar) {
  const int id = GetDlgCtrlID(scrollBar);
  if (id < IDC_SLIDER_FIRST || id >= IDC_SLIDER_FIRST + kBaggageCount) return;
  WinBaggageSlider& slider = window.baggageSliders[id - IDC_SLIDER_FIRST];
  const int position = slider.RequestedPosition(LOWORD(wParam));
  RunEventHandler(*window.desktop, [&slider, position] { slider.SetPosition(position); });
}

// A notch of the wheel over a slider moves it as the arrow keys do, by the lines a notch scrolls;
// up, and a tilt to the right, add weight.
void OnMouseWheel(MainWindow& window, WPARAM wParam, LPARAM lParam) {
  const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  HWND under = WindowFromPoint(at);
  int slider = 0;
  while (slider < kBaggageCount && window.sliders[slider] != under) ++slider;
  if (slider == kBaggageCount) {
    window.wheelTurned = 0;
    return;
  }
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) lines = 10;
  window.wheelTurned += static_cast<short>(HIWORD(wParam));
  const int notches = window.wheelTurned / WHEEL_DELTA;
  window.wheelTurned %= WHEEL_DELTA;
  if (notches == 0) return;
  WinBaggageSlider& moved = window.baggageSliders[slider];
  const int position = moved.Position() + notches * static_cast<int>(lines);
  RunEventHandler(*window.desktop, [&moved, position] { moved.SetPosition(position); });
}

// As the system does for any window: UIS_SET and UIS_CLEAR change the flags, and every seat hears.
void OnChangeUiState(MainWindow& window, WPARAM wParam) {
  const WORD flags = HIWORD(wParam) & (UISF_HIDEFOCUS | UISF_HIDEACCEL);
  WORD state = window.uiState;
  if (LOWORD(wParam) == UIS_SET) state |= flags;
  if (LOWORD(wParam) == UIS_CLEAR) state &= static_cast<WORD>(~flags);
  if (state == window.uiState) return;
  window.uiState = state;
  for (HWND seat : window.seats) SendMessageW(seat, WM_UPDATEUISTATE, wParam, 0);
}

LRESULT OnControlColour(HDC dc, HWND control) {
  SetTextColor(dc, TextColour(GetDlgCtrlID(control)));
  SetBkColor(dc, kWhite);
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

void OnGetMinMaxInfo(const MainWindow& window, MINMAXINFO& info) {
  const SIZE client = Scaled(kClient, window.dpi);
  const SIZE size = {client.cx + window.frameMargin.cx, client.cy + window.frameMargin.cy};
  info.ptMaxSize = {size.cx, size.cy};
  info.ptMinTrackSize = info.ptMaxSize;
  info.ptMaxTrackSize = info.ptMaxSize;
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(hwnd, *reinterpret_cast<CREATESTRUCTW*>(lParam)) ? 0 : -1;
  MainWindow* window = From(hwnd);
  // Controls ask for these from their creation on, before the form exists.
  if (window && message == WM_GETFONT) return reinterpret_cast<LRESULT>(window->font);
  if (window && message == kGetSeatPictures) return reinterpret_cast<LRESULT>(SeatPicturesOf(*window, static_cast<int>(wParam) - IDC_SEAT_FIRST));
  if (window && message == kGetShadowLabelLook) return reinterpret_cast<LRESULT>(&window->totalLook);
  if (!window || !window->form) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      OnDestroy(*window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint(*window);
      return 0;
    case WM_PRINTCLIENT:
      PaintUnderLabel(*window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      OnMouseWheel(*window, wParam, lParam);
      return 0;
    case WM_CHANGEUISTATE:
      OnChangeUiState(*window, wParam);
      break;
    case WM_QUERYUISTATE:
      return window->uiState;
    case WM_ACTIVATE:
      OnActivate(*window, wParam);
      return 0;
    case WM_SIZE:
      OnSize(*window, wParam);
      return 0;
    case WM_COMMAND:
      OnCommand(*window, wParam);
      return 0;
    case WM_HSCROLL:
      OnHScroll(*window, wParam, reinterpret_cast<HWND>(lParam));
      return 0;
    case DM_GETDEFID:
      return MAKELONG(IDC_BUTTON2, DC_HASDEFID);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(*window, *reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_GETDPISCALEDSIZE:
      return OnGetDpiScaledSize(LOWORD(wParam), *reinterpret_cast<SIZE*>(lParam));
    case WM_DPICHANGED:
      OnDpiChanged(*window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_PAXTRIM));
  // The one 32 x 32 picture serves as the small icon too, scaled where it is drawn; left
  // out, the system would make a 16 x 16 copy before the window can open.
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kMainWindowClass;
  RegisterClassExW(&wc);
}

// The keys that move the focus or work a control: from then on the focus is shown.
bool IsKeyboardNavigation(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_TAB: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT: case VK_SPACE:
      return true;
    default:
      return false;
  }
}

int RunMainWindow(HINSTANCE instance, int showCommand, const ConfigClaim& claim, const AircraftFile& file) {
  MainWindow window(file);
  window.instance = instance;
  window.dpi = SystemDpi();
  window.frameMargin = FrameMargin(window.dpi);
  const SIZE size = FrameSize(window.dpi);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  HWND hwnd = CreateWindowUtf8(kExStyle, kMainWindowClass, texts::kWindowCaption, kStyle,
                               {x, y, x + size.cx, y + size.cy}, nullptr, 0, instance, &window);
  if (!hwnd) return 1;
  claim.MarkWindow(hwnd);
  ShowWindow(hwnd, showCommand);
  UpdateWindow(hwnd);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsKeyboardNavigation(message) && IsWindow(hwnd) && IsChild(hwnd, message.hwnd))
      SendMessageW(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if (IsWindow(hwnd) && IsDialogMessageW(hwnd, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace paxtrim::window
