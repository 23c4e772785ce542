#include "main_window.h"

#include <utility>

#include "balance_mark.h"
#include "display_scale.h"
#include "program_title.h"
#include "resource_ids.h"
#include "scoped_win.h"
#include "seat_toggle.h"
#include "system_controls.h"
#include "window_text.h"
#include "work_area.h"

namespace paxtrim::window {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The layout at 96 dpi; at another, every length and client position is Scaled from it.
constexpr SIZE kClient = {layout::kClientSize.width, layout::kClientSize.height};

SIZE FrameSize(int dpi) { return FrameSizeForDpi(Scaled(kClient, dpi), kStyle, kExStyle, dpi); }

// The frame around the client area at dpi, as the system gives its size.
SIZE FrameMargin(int dpi) {
  const SIZE client = Scaled(kClient, dpi);
  const SIZE frame = FrameSize(dpi);
  return {frame.cx - client.cx, frame.cy - client.cy};
}

// The keys that move the focus or work a control: from then on the focus is shown.
bool IsKeyboardNavigation(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_SPACE:
      return true;
    default:
      return false;
  }
}

LRESULT OnControlColour(HDC dc, HWND control) {
  const layout::Place* place = layout::WithId(GetDlgCtrlID(control));
  SetTextColor(dc, TextColour(place ? place->colour : layout::Colour::kNone));
  SetBkColor(dc, kWhite);
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

bool OnGetDpiScaledSize(int dpi, SIZE& size) {
  size = FrameSize(dpi);
  return true;
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const AircraftFile& file) : file_(file), instance_(instance) {}

void MainWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProc;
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

int MainWindow::Run(int showCommand, const ConfigClaim& claim) {
  const SIZE size = FrameSize(SystemDpi());
  const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  HWND hwnd = CreateWindowUtf8(kExStyle, kMainWindowClass, texts::kWindowCaption, kStyle,
                               {x, y, x + size.cx, y + size.cy}, nullptr, 0, instance_, this);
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

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate() ? 0 : -1;
  if (!form_) return Default(message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT:
      OnPrintClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      OnMouseWheel(wParam, lParam);
      return 0;
    case WM_CHANGEUISTATE:
      OnChangeUiState(wParam);
      break;
    case WM_QUERYUISTATE:
      return uiState_;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case WM_COMMAND:
      OnCommand(wParam);
      return 0;
    case WM_HSCROLL:
      OnHScroll(reinterpret_cast<HWND>(lParam), wParam);
      return 0;
    case DM_GETDEFID:
      return MAKELONG(IDC_BUTTON2, DC_HASDEFID);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_GETDPISCALEDSIZE:
      return OnGetDpiScaledSize(LOWORD(wParam), *reinterpret_cast<SIZE*>(lParam));
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) OnWorkAreaChanged();
      break;
    case WM_DISPLAYCHANGE:
      OnWorkAreaChanged();
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) return 0;
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

bool MainWindow::OnCreate() {
  // Opened on the primary monitor; the monitor it came to decides its scale and place.
  monitorDpi_ = WindowDpi(Hwnd());
  frameMargin_ = FrameMargin(monitorDpi_);
  RECT frame;
  GetWindowRect(Hwnd(), &frame);
  FitInto(WorkAreaAt(frame), {frame.left, frame.top}, true);
  CreateControls();
  desktop_.emplace(Hwnd(), ProgramTitle(ModulePathUtf8()));
  // The form takes the working directory now, at window creation.
  form_.emplace(roles_.Form(), *desktop_, file_);
  // Focus marks hidden until the keyboard is used, unless the user wants them always.
  BOOL cuesAlways = FALSE;
  SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cuesAlways, 0);
  if (!cuesAlways) SendMessageW(Hwnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
  return true;
}

// Every control of the layout table, made by the factory of its kind at the window's scale.
void MainWindow::CreateControls() {
  const ControlParent parent = {Hwnd(), instance_, *scale_};
  for (const layout::Place& place : layout::kPlaces) {
    std::unique_ptr<Control> control = MakeControl(place, parent);
    if (!control) continue;
    control->File(roles_);
    controls_.push_back(std::move(control));
  }
  for (int i = 0; i < kBaggageCount; ++i) {
    roles_.sliders[i]->OnChange([this, i] { ((*form_).*TMainForm::kSliderChangeHandlers[i])(); });
  }
}

void MainWindow::OnDestroy() {
  form_.reset();
  PostQuitMessage(0);
}

// Where the frame drawn is not the one the system gave the size of (Wine draws every frame at the
// system's dpi), the window grows or shrinks by the difference, so that the client area is exact;
// the frame as drawn then bounds the window's size.
void MainWindow::FitClientArea() {
  const SIZE wanted = Scaled(kClient, scale_->Dpi());
  RECT client;
  RECT frame;
  GetClientRect(Hwnd(), &client);
  GetWindowRect(Hwnd(), &frame);
  if (client.right == wanted.cx && client.bottom == wanted.cy) return;
  frameMargin_ = {frame.right - frame.left - client.right, frame.bottom - frame.top - client.bottom};
  SetWindowPos(Hwnd(), nullptr, 0, 0, wanted.cx + frameMargin_.cx, wanted.cy + frameMargin_.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Everything laid out again at dpi, pushed to every control; the old scale goes once every control
// has the new one.
void MainWindow::TakeScale(int dpi) {
  if (scale_ && scale_->Dpi() == dpi) return;
  const std::unique_ptr<WindowScale> old = std::exchange(scale_, std::make_unique<WindowScale>(instance_, dpi));
  for (const std::unique_ptr<Control>& control : controls_) control->Rescale(*scale_);
  if (!controls_.empty()) RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The largest scale, up to the monitor's, at which the whole window fits the work area, in a frame
// with its top-left at corner; then centred on the area, or moved the least that brings it inside.
// A frame drawn other than foreseen (see FitClientArea) is measured, and the scale taken again.
void MainWindow::FitInto(const RECT& workArea, POINT corner, bool centred) {
  const bool wasPlacing = std::exchange(placing_, true);
  for (int pass = 0; pass < 2; ++pass) {
    const SIZE margin = frameMargin_;
    TakeScale(FittingDpi(kClient, frameMargin_, monitorDpi_, workArea));
    const SIZE client = Scaled(kClient, scale_->Dpi());
    SetWindowPos(Hwnd(), nullptr, corner.x, corner.y, client.cx + frameMargin_.cx, client.cy + frameMargin_.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
    if (frameMargin_.cx == margin.cx && frameMargin_.cy == margin.cy) break;
  }
  RECT frame;
  GetWindowRect(Hwnd(), &frame);
  const RECT placed = centred ? CentredIn({frame.right - frame.left, frame.bottom - frame.top}, workArea)
                              : MovedInside(frame, workArea);
  if (placed.left != frame.left || placed.top != frame.top) {
    SetWindowPos(Hwnd(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  placing_ = wasPlacing;
}

// Moved to a monitor of another scale: laid out again at its dpi, or the largest scale that fits
// its work area, at the corner of the frame the system suggests (of the size WM_GETDPISCALEDSIZE
// gave it) and within that area.
void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  if (dpi == monitorDpi_) return;
  monitorDpi_ = dpi;
  frameMargin_ = FrameMargin(dpi);
  FitInto(WorkAreaAt(suggested), {suggested.left, suggested.top}, false);
}

// A taskbar moved or grown, or another screen: the scale is taken again for the work area, and the
// window kept inside it. A minimised window waits until it is restored.
void MainWindow::OnWorkAreaChanged() {
  if (IsIconic(Hwnd())) {
    refitWhenRestored_ = true;
    return;
  }
  refitWhenRestored_ = false;
  RECT frame;
  GetWindowRect(Hwnd(), &frame);
  FitInto(WorkAreaAt(frame), {frame.left, frame.top}, false);
}

void MainWindow::OnPaint() {
  const PaintDc paint(Hwnd());
  scale_->PaintPanels(paint.Get());
}

// What a label over the cabin lies on, which it draws under its text: the picture, and the part
// of any seat below it, then of any mark, the load's above the empty aircraft's.
void MainWindow::OnPrintClient(HDC dc) {
  scale_->PaintPanels(dc);
  RECT area;
  if (GetClipBox(dc, &area) == NULLREGION) return;
  std::vector<HWND> below;
  for (const WinSeatToggle* seat : roles_.seats) below.push_back(seat->Hwnd());
  below.push_back(roles_.emptyCentreMark->Hwnd());
  below.push_back(roles_.centreMark->Hwnd());
  for (HWND control : below) {
    if (!IsWindowVisible(control)) continue;
    RECT place;
    RECT overlap;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&place), 2);
    if (!IntersectRect(&overlap, &area, &place)) continue;
    const ViewportShift shift(dc, place.left, place.top);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }
}

// Like a dialog: the focus goes back where it was, at first to vbNose.
void MainWindow::OnActivated() {
  SetFocus(focus_ && IsWindow(focus_) ? focus_ : roles_.sliders[0]->Hwnd());
  RunEventHandler(*desktop_, [this] { form_->WindowActivated(); });
}

void MainWindow::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(Hwnd(), focus)) focus_ = focus;
  } else if (!HIWORD(wParam)) {
    OnActivated();
  }
}

// A window started minimised may be restored while it stays the active window. Its own sizing
// leaves the focus where it is.
void MainWindow::OnSize(WPARAM kind) {
  if (kind != SIZE_RESTORED || placing_) return;
  if (refitWhenRestored_) OnWorkAreaChanged();
  if (GetActiveWindow() == Hwnd()) OnActivated();
}

void MainWindow::RunHandler(TMainForm::Handler handler) {
  RunEventHandler(*desktop_, [this, handler] { ((*form_).*handler)(); });
}

void MainWindow::OnCommand(WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if ((id == IDC_BUTTON2 && code == BN_CLICKED) || id == IDOK) {
    RunHandler(&TMainForm::Button2Click);
  } else if (id >= IDC_SEAT_FIRST && id < IDC_SEAT_FIRST + kSeatCount && code == BN_CLICKED) {
    RunHandler(TMainForm::kSeatClickHandlers[id - IDC_SEAT_FIRST]);
  }
  // IDCANCEL, from Escape, does nothing.
}

void MainWindow::OnHScroll(HWND scrollBar, WPARAM wParam) {
  const int id = GetDlgCtrlID(scrollBar);
  if (id < IDC_SLIDER_FIRST || id >= IDC_SLIDER_FIRST + kBaggageCount) return;
  WinBaggageSlider& slider = *roles_.sliders[id - IDC_SLIDER_FIRST];
  const int position = slider.RequestedPosition(LOWORD(wParam));
  RunEventHandler(*desktop_, [&slider, position] { slider.SetPosition(position); });
}

// A notch of the wheel over a slider moves it as the arrow keys do, by the lines a notch scrolls;
// up, and a tilt to the right, add weight.
void MainWindow::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  HWND under = WindowFromPoint(at);
  int slider = 0;
  while (slider < kBaggageCount && roles_.sliders[slider]->Hwnd() != under) ++slider;
  if (slider == kBaggageCount) {
    wheelTurned_ = 0;
    return;
  }
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) lines = 10;
  wheelTurned_ += static_cast<short>(HIWORD(wParam));
  const int notches = wheelTurned_ / WHEEL_DELTA;
  wheelTurned_ %= WHEEL_DELTA;
  if (notches == 0) return;
  WinBaggageSlider& moved = *roles_.sliders[slider];
  const int position = moved.Position() + notches * static_cast<int>(lines);
  RunEventHandler(*desktop_, [&moved, position] { moved.SetPosition(position); });
}

// As the system does for any window: UIS_SET and UIS_CLEAR change the flags, and every seat hears.
void MainWindow::OnChangeUiState(WPARAM wParam) {
  const WORD flags = HIWORD(wParam) & (UISF_HIDEFOCUS | UISF_HIDEACCEL);
  WORD state = uiState_;
  if (LOWORD(wParam) == UIS_SET) state |= flags;
  if (LOWORD(wParam) == UIS_CLEAR) state &= static_cast<WORD>(~flags);
  if (state == uiState_) return;
  uiState_ = state;
  for (const WinSeatToggle* seat : roles_.seats) SendMessageW(seat->Hwnd(), WM_UPDATEUISTATE, wParam, 0);
}

void MainWindow::OnGetMinMaxInfo(MINMAXINFO& info) const {
  const SIZE client = Scaled(kClient, scale_->Dpi());
  const SIZE size = {client.cx + frameMargin_.cx, client.cy + frameMargin_.cy};
  info.ptMaxSize = {size.cx, size.cy};
  info.ptMinTrackSize = info.ptMaxSize;
  info.ptMaxTrackSize = info.ptMaxSize;
}

}  // namespace paxtrim::window
