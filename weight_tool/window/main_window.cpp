#include "main_window.h"

#include <optional>

#include "form_texts.h"
#include "main_form.h"
#include "program_title.h"
#include "resource_ids.h"
#include "seat_layout.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "text_label.h"
#include "win_controls.h"
#include "win_desktop.h"

namespace paxtrim::window {
namespace {

constexpr char kClassName[] = "TMainForm";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 438;

// The three strips, in client coordinates.
constexpr int kOverheadHeight = 73;
constexpr POINT kCenterPanel = {0, 73};
constexpr int kCenterPanelHeight = 207;
constexpr POINT kMainPanel = {0, 280};

// Within the main panel.
constexpr POINT kGroupBoxes[2] = {{8, 8}, {256, 8}};
constexpr SIZE kGroupBoxSize = {233, 97};
constexpr POINT kTotalLabel = {8, 128};
constexpr RECT kButton2 = {376, 120, 376 + 113, 120 + 25};

// Within a group box: the first and second slider with their big labels above them.
constexpr int kSliderLeft = 8;
constexpr int kSliderTops[2] = {32, 72};
constexpr int kBigLabelTops[2] = {16, 56};
constexpr SIZE kSliderSize = {217, 16};

// Within the centre panel: anzNose, anzRear, anzLwing, anzRwing, then anzPges.
constexpr POINT kSmallLabels[kBaggageCount] = {{24, 96}, {328, 96}, {152, 144}, {152, 48}};
constexpr POINT kPassengerLabel = {152, 96};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr ShadowLabelColours kTotalColours = {RGB(255, 0, 0), kWhite, kBlack, kWhite};

constexpr char kFontFace[] = "MS Sans Serif";
constexpr int kFontHeight = -11;  // 8 point at 96 dpi

// Picture sets: p1, p2, the bottom-row and the top-row passenger seats.
constexpr int kSeatPictureIds[4][2] = {
    {IDB_SEAT_P1_UNCHECKED, IDB_SEAT_P1_CHECKED},
    {IDB_SEAT_P2_UNCHECKED, IDB_SEAT_P2_CHECKED},
    {IDB_SEAT_BOTTOM_UNCHECKED, IDB_SEAT_BOTTOM_CHECKED},
    {IDB_SEAT_TOP_UNCHECKED, IDB_SEAT_TOP_CHECKED},
};

int SeatPictureSet(int seat) {
  if (seat < 2) return seat;
  return seat % 2 == 0 ? 2 : 3;
}

struct MainWindow {
  HINSTANCE instance = nullptr;
  HWND hwnd = nullptr;
  HFONT font = nullptr;
  HFONT boldFont = nullptr;
  HBITMAP banner = nullptr;
  HBITMAP cabin = nullptr;
  HBITMAP grayed = nullptr;
  HBITMAP seatBitmaps[4][2] = {};
  SeatPictures seatPictures[4] = {};

  HWND sliders[kBaggageCount] = {};
  HWND seats[kSeatCount] = {};
  HWND button2 = nullptr;
  HWND focus = nullptr;  // the control that had the focus when the window was last deactivated

  WinLabel passengerLabel;
  WinLabel totalLabel;
  WinLabel bigLabels[kBaggageCount];
  WinLabel smallLabels[kBaggageCount];
  WinSeatToggle seatToggles[kSeatCount];
  WinBaggageSlider baggageSliders[kBaggageCount];
  std::optional<WinDesktop> desktop;
  std::optional<TMainForm> form;

  void Run(TMainForm::Handler handler) {
    RunEventHandler(*desktop, [this, handler] { (*form.*handler)(); });
  }
};

MainWindow* From(HWND hwnd) { return reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

HMENU ControlId(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

// "MS Sans Serif" where it is installed, else the system's message font face, at the same size.
HFONT CreateFormFont(int weight) {
  LOGFONTA font = {};
  font.lfHeight = kFontHeight;
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  lstrcpynA(font.lfFaceName, kFontFace, LF_FACESIZE);
  HFONT created = CreateFontIndirectA(&font);

  char face[LF_FACESIZE] = "";
  HDC measure = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure, created);
  GetTextFaceA(measure, LF_FACESIZE, face);
  SelectObject(measure, old);
  DeleteDC(measure);
  if (lstrcmpiA(face, kFontFace) == 0) return created;

  DeleteObject(created);
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  lstrcpynA(font.lfFaceName, metrics.lfMessageFont.lfFaceName, LF_FACESIZE);
  return CreateFontIndirectA(&font);
}

HBITMAP LoadPicture(HINSTANCE instance, int id) {
  return static_cast<HBITMAP>(LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

void DrawPicture(HDC dc, HBITMAP picture, int x, int y, int width, int height) {
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

// The panels and pictures under the controls.
void PaintBackground(const MainWindow& window, HDC dc) {
  const RECT overhead = {0, 0, kClientWidth, kOverheadHeight};
  const RECT center = {kCenterPanel.x, kCenterPanel.y, kClientWidth, kCenterPanel.y + kCenterPanelHeight};
  const RECT bottom = {kMainPanel.x, kMainPanel.y, kClientWidth, kClientHeight};
  FillRect(dc, &overhead, GetSysColorBrush(COLOR_BTNFACE));
  DrawPicture(dc, window.banner, 0, 0, layout::kBannerWidth, layout::kBannerHeight);
  FillRect(dc, &center, GetSysColorBrush(COLOR_BTNFACE));
  DrawPicture(dc, window.cabin, kCenterPanel.x + layout::kCabinPictureOrigin.x,
              kCenterPanel.y + layout::kCabinPictureOrigin.y, layout::kCabinPictureWidth,
              layout::kCabinPictureHeight);
  FillRect(dc, &bottom, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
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

void LoadPictures(MainWindow& window) {
  window.banner = LoadPicture(window.instance, IDB_BANNER);
  window.cabin = LoadPicture(window.instance, IDB_CABIN);
  window.grayed = LoadPicture(window.instance, IDB_SEAT_GRAYED);
  for (int set = 0; set < 4; ++set) {
    for (int state = 0; state < 2; ++state) {
      window.seatBitmaps[set][state] = LoadPicture(window.instance, kSeatPictureIds[set][state]);
    }
    window.seatPictures[set] = {window.seatBitmaps[set][0], window.seatBitmaps[set][1], window.grayed};
  }
}

void FreePictures(MainWindow& window) {
  DeleteObject(window.banner);
  DeleteObject(window.cabin);
  DeleteObject(window.grayed);
  for (auto& set : window.seatBitmaps) {
    for (HBITMAP bitmap : set) DeleteObject(bitmap);
  }
}

HWND CreateChild(const MainWindow& window, const char* className, const char* text, DWORD style, int x, int y,
                 int width, int height, int id) {
  HWND child = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y, width,
                               height, window.hwnd, ControlId(id), window.instance, nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(window.font), FALSE);
  return child;
}

// Creation order is the tab order: sliders, button, seats; then what takes no focus.
// Seats lie above the labels on the cabin picture, and the group boxes below everything.
void CreateControls(MainWindow& window) {
  for (int i = 0; i < kBaggageCount; ++i) {
    const POINT box = kGroupBoxes[i / 2];
    window.sliders[i] = CreateChild(window, "SCROLLBAR", nullptr, SBS_HORZ | WS_TABSTOP,
                                    kMainPanel.x + box.x + kSliderLeft, kMainPanel.y + box.y + kSliderTops[i % 2],
                                    kSliderSize.cx, kSliderSize.cy, IDC_SLIDER_FIRST + i);
  }
  window.button2 = CreateChild(window, "BUTTON", texts::kSaveButtonCaption, BS_DEFPUSHBUTTON | WS_TABSTOP,
                               kMainPanel.x + kButton2.left, kMainPanel.y + kButton2.top,
                               kButton2.right - kButton2.left, kButton2.bottom - kButton2.top, IDC_BUTTON2);
  for (int i = 0; i < kSeatCount; ++i) {
    const layout::Point at = layout::kSeatTogglePositions[i];
    window.seats[i] = CreateSeatToggle(window.hwnd, IDC_SEAT_FIRST + i, texts::kSeatNames[i], kCenterPanel.x + at.x,
                                       kCenterPanel.y + at.y, layout::kSeatToggleWidth, layout::kSeatToggleHeight);
  }

  window.passengerLabel.Attach(CreateTextLabel(window.hwnd, IDC_ANZPGES, texts::kPassengerLayoutCaption,
                                               kCenterPanel.x + kPassengerLabel.x, kCenterPanel.y + kPassengerLabel.y));
  for (int i = 0; i < kBaggageCount; ++i) {
    window.smallLabels[i].Attach(CreateTextLabel(window.hwnd, IDC_SMALL_LABEL_FIRST + i,
                                                 texts::kSmallLabelLayoutCaption, kCenterPanel.x + kSmallLabels[i].x,
                                                 kCenterPanel.y + kSmallLabels[i].y));
    const POINT box = kGroupBoxes[i / 2];
    window.bigLabels[i].Attach(CreateTextLabel(window.hwnd, IDC_BIG_LABEL_FIRST + i,
                                               texts::kBaggageLayoutCaptions[i], kMainPanel.x + box.x + kSliderLeft,
                                               kMainPanel.y + box.y + kBigLabelTops[i % 2]));
  }
  window.totalLabel.Attach(CreateShadowLabel(window.hwnd, IDC_ANZTOTALW, texts::kTotalLayoutCaption,
                                             kMainPanel.x + kTotalLabel.x, kMainPanel.y + kTotalLabel.y,
                                             window.boldFont, &kTotalColours));

  const char* groupCaptions[2] = {texts::kGroupBox1Caption, texts::kGroupBox2Caption};
  for (int i = 0; i < 2; ++i) {
    HWND box = CreateChild(window, "BUTTON", groupCaptions[i], BS_GROUPBOX, kMainPanel.x + kGroupBoxes[i].x,
                           kMainPanel.y + kGroupBoxes[i].y, kGroupBoxSize.cx, kGroupBoxSize.cy, IDC_GROUPBOX1 + i);
    groupBoxProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GroupBoxProc)));
  }

  for (int i = 0; i < kSeatCount; ++i) window.seatToggles[i].Attach(window.seats[i]);
  for (int i = 0; i < kBaggageCount; ++i) {
    window.baggageSliders[i].Attach(window.sliders[i], [&window, i] {
      (*window.form.*TMainForm::kSliderChangeHandlers[i])();
    });
  }
}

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

std::string ModulePath() {
  char path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  return std::string(path, length);
}

bool OnCreate(HWND hwnd, const CREATESTRUCTA& create) {
  auto* window = static_cast<MainWindow*>(create.lpCreateParams);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  window->hwnd = hwnd;
  window->font = CreateFormFont(FW_NORMAL);
  window->boldFont = CreateFormFont(FW_BOLD);
  LoadPictures(*window);
  CreateControls(*window);
  window->desktop.emplace(hwnd, ProgramTitle(ModulePath()));
  // The form takes the working directory now, at window creation.
  window->form.emplace(Controls(*window), *window->desktop);
  return true;
}

void OnDestroy(MainWindow& window) {
  window.form.reset();
  FreePictures(window);
  DeleteObject(window.font);
  DeleteObject(window.boldFont);
  PostQuitMessage(0);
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

// Labels over the cabin picture are white; all other text is black on the white panel.
LRESULT OnControlColour(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  const bool overCabin =
      id == IDC_ANZPGES || (id >= IDC_SMALL_LABEL_FIRST && id < IDC_SMALL_LABEL_FIRST + kBaggageCount);
  SetTextColor(dc, overCabin ? kWhite : kBlack);
  SetBkColor(dc, kWhite);
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

SIZE FrameSize() {
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void OnGetMinMaxInfo(MINMAXINFO& info) {
  const SIZE size = FrameSize();
  info.ptMaxSize = {size.cx, size.cy};
  info.ptMinTrackSize = info.ptMaxSize;
  info.ptMaxTrackSize = info.ptMaxSize;
}

// The seat pictures a toggle asks for, by its control ID.
LRESULT OnGetSeatPictures(MainWindow& window, WPARAM id) {
  const int seat = static_cast<int>(id) - IDC_SEAT_FIRST;
  if (seat < 0 || seat >= kSeatCount) return 0;
  return reinterpret_cast<LRESULT>(&window.seatPictures[SeatPictureSet(seat)]);
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(hwnd, *reinterpret_cast<CREATESTRUCTA*>(lParam)) ? 0 : -1;
  MainWindow* window = From(hwnd);
  // Controls ask for these from their creation on, before the form exists.
  if (window && message == WM_GETFONT) return reinterpret_cast<LRESULT>(window->font);
  if (window && message == kGetSeatPictures) return OnGetSeatPictures(*window, wParam);
  if (!window || !window->form) return DefWindowProcA(hwnd, message, wParam, lParam);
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
      PaintBackground(*window, reinterpret_cast<HDC>(wParam));
      return 0;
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
      OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PAXTRIM));
  // The one 32 x 32 picture serves as the small icon too, scaled where it is drawn; left
  // out, the system would make a 16 x 16 copy before the window can open.
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kClassName;
  RegisterClassExA(&wc);
}

int RunMainWindow(HINSTANCE instance, int showCommand) {
  MainWindow window;
  window.instance = instance;
  const SIZE size = FrameSize();
  const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  HWND hwnd = CreateWindowExA(kExStyle, kClassName, texts::kWindowCaption, kStyle, x, y, size.cx, size.cy, nullptr,
                              nullptr, instance, &window);
  if (!hwnd) return 1;
  ShowWindow(hwnd, showCommand);
  UpdateWindow(hwnd);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsWindow(hwnd) && IsDialogMessageA(hwnd, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace paxtrim::window
