#include "main_window.h"

#include <optional>

#include "accessible_control.h"
#include "display_scale.h"
#include "form_texts.h"
#include "main_form.h"
#include "picture_sets.h"
#include "program_title.h"
#include "resource_ids.h"
#include "seat_layout.h"
#include "seat_toggle.h"
#include "shadow_label.h"
#include "subclass.h"
#include "text_label.h"
#include "win_controls.h"
#include "win_desktop.h"

namespace paxtrim::window {
namespace {

constexpr char kClassName[] = "TMainForm";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The layout at 96 dpi; at another, every length and client position is Scaled from it.
constexpr SIZE kClient = {500, 438};

// The three strips, in client coordinates.
constexpr int kOverheadHeight = layout::kCenterPanelTop;
constexpr POINT kCenterPanel = {0, layout::kCenterPanelTop};
constexpr POINT kMainPanel = {0, 280};

// Within the main panel.
constexpr POINT kGroupBoxes[2] = {{8, 8}, {256, 8}};
constexpr SIZE kGroupBoxSize = {233, 97};
constexpr POINT kTotalLabel = {8, 128};
constexpr POINT kButton2 = {376, 120};
constexpr SIZE kButton2Size = {113, 25};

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
constexpr int kShadowOffset = 1;

constexpr char kFontFace[] = "MS Sans Serif";
// Its TrueType twin, for scales that the bitmap face was not drawn for.
constexpr char kScalableFontFace[] = "Microsoft Sans Serif";
constexpr int kFontPoints = 8;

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

// Where a control lies at 96 dpi, in client coordinates; labels are sized to their text.
struct Place {
  HWND hwnd;
  POINT at;
  SIZE size;
};
constexpr SIZE kSizedToText = {0, 0};
constexpr int kPlaceCount = 2 * kBaggageCount + 1 + kSeatCount + 2 + 2 * kBaggageCount + 1;

POINT Offset(POINT origin, POINT at) { return {origin.x + at.x, origin.y + at.y}; }

// The pictures at the window's scale.
struct Pictures {
  HBITMAP banner = nullptr;
  HBITMAP cabin = nullptr;
  HBITMAP grayed = nullptr;
  HBITMAP seats[4][2] = {};
};

struct MainWindow {
  HINSTANCE instance = nullptr;
  HWND hwnd = nullptr;
  int dpi = layout::kLayoutDpi;
  SIZE frameMargin = {0, 0};  // the frame's width and height beyond the client area
  HFONT font = nullptr;
  HFONT boldFont = nullptr;
  Pictures pictures;
  bool picturesLoaded = false;
  SeatPictures seatPictures[4] = {};
  ShadowLabelLook totalLook = {kTotalColours, kShadowOffset};
  Place places[kPlaceCount] = {};
  int placeCount = 0;

  HWND sliders[kBaggageCount] = {};
  HWND seats[kSeatCount] = {};
  HWND button2 = nullptr;
  HWND focus = nullptr;  // the control that had the focus when the window was last deactivated
  int wheelTurned = 0;   // of a wheel notch not yet turned into steps
  // The keyboard cues (UISF_ flags), kept here too: Wine keeps none for a window.
  WORD uiState = 0;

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

RECT PlaceAtDpi(POINT at, SIZE size, int dpi) {
  const POINT from = Scaled(at, dpi);
  const SIZE extent = Scaled(size, dpi);
  return {from.x, from.y, from.x + extent.cx, from.y + extent.cy};
}

HWND Placed(MainWindow& window, HWND hwnd, POINT at, SIZE size) {
  window.places[window.placeCount++] = {hwnd, at, size};
  return hwnd;
}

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

// 8 point at dpi: "MS Sans Serif" where it is installed (away from 96 dpi, in a scalable form or
// as its TrueType twin), else the system's message font face, at the same size.
HFONT CreateFormFont(int weight, int dpi) {
  LOGFONTA font = {};
  font.lfHeight = -MulDiv(kFontPoints, dpi, 72);
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  for (const char* face : {kFontFace, kScalableFontFace}) {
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

constexpr PictureRequest kBannerPicture = {IDB_BANNER, {layout::kBannerWidth, layout::kBannerHeight}};
constexpr PictureRequest kCabinPicture = {IDB_CABIN, {layout::kCabinPictureWidth, layout::kCabinPictureHeight}};
constexpr PictureRequest kGrayedPicture = {IDB_SEAT_GRAYED, {19, 14}};
constexpr SIZE kSeatPictureSize = {layout::kSeatToggleWidth, layout::kSeatToggleHeight};
constexpr POINT kCabinAt = {kCenterPanel.x + layout::kCabinPictureOrigin.x,
                            kCenterPanel.y + layout::kCabinPictureOrigin.y};

void DrawPicture(HDC dc, HBITMAP picture, POINT at) {
  BITMAP size;
  if (!GetObjectA(picture, sizeof size, &size)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  BitBlt(dc, at.x, at.y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

void EnsurePictures(MainWindow& window);

// The panels and pictures under the controls.
void PaintBackground(MainWindow& window, HDC dc) {
  EnsurePictures(window);
  const int dpi = window.dpi;
  const SIZE client = Scaled(kClient, dpi);
  const RECT overhead = {0, 0, client.cx, Scaled(kOverheadHeight, dpi)};
  const RECT center = {Scaled(kCenterPanel.x, dpi), Scaled(kCenterPanel.y, dpi), client.cx, Scaled(kMainPanel.y, dpi)};
  const RECT bottom = {Scaled(kMainPanel.x, dpi), Scaled(kMainPanel.y, dpi), client.cx, client.cy};
  FillRect(dc, &overhead, GetSysColorBrush(COLOR_BTNFACE));
  DrawPicture(dc, window.pictures.banner, {0, 0});
  FillRect(dc, &center, GetSysColorBrush(COLOR_BTNFACE));
  DrawPicture(dc, window.pictures.cabin, Scaled(kCabinAt, dpi));
  FillRect(dc, &bottom, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// What a label over the cabin lies on, which it draws under its text: the picture, and the part
// of any seat below it.
void PaintUnderLabel(MainWindow& window, HDC dc) {
  PaintBackground(window, dc);
  RECT area;
  if (GetClipBox(dc, &area) == NULLREGION) return;
  for (HWND seat : window.seats) {
    if (!IsWindowVisible(seat)) continue;
    RECT place;
    RECT overlap;
    GetWindowRect(seat, &place);
    MapWindowPoints(nullptr, window.hwnd, reinterpret_cast<POINT*>(&place), 2);
    if (!IntersectRect(&overlap, &area, &place)) continue;
    POINT previous;
    OffsetViewportOrgEx(dc, place.left, place.top, &previous);
    SendMessageA(seat, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  }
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

bool HasPictureSet(int dpi) {
  for (int set : layout::kPictureDpis) {
    if (set == dpi) return true;
  }
  return false;
}

// Where the first toggle showing a picture set lies on the cabin picture at dpi: picture set k
// is toggle k's (p1, p2, p3 of the bottom row, p4 of the top row).
RECT SeatBoxOnCabin(int set, int dpi) {
  const layout::Box box = layout::SeatBoxOnCabin(set, dpi);
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

void LoadPictures(MainWindow& window) {
  const int dpi = window.dpi;
  window.pictures.banner = LoadPictureForDpi(window.instance, kBannerPicture, dpi);
  window.pictures.cabin = LoadPictureForDpi(window.instance, kCabinPicture, dpi);
  window.pictures.grayed = LoadPictureForDpi(window.instance, kGrayedPicture, dpi);
  const bool drawnForDpi = HasPictureSet(dpi);
  for (int set = 0; set < 4; ++set) {
    for (int state = 0; state < 2; ++state) {
      // Reduced from another scale, an empty seat is cut from the cabin so as to match it still.
      window.pictures.seats[set][state] =
          state == 0 && !drawnForDpi ? CropPicture(window.pictures.cabin, SeatBoxOnCabin(set, dpi))
                                     : LoadPictureForDpi(window.instance, {kSeatPictureIds[set][state], kSeatPictureSize}, dpi);
    }
    window.seatPictures[set] = {window.pictures.seats[set][0], window.pictures.seats[set][1], window.pictures.grayed};
  }
}

// The pictures are decoded when first drawn, after the window's first activation.
void EnsurePictures(MainWindow& window) {
  if (window.picturesLoaded) return;
  LoadPictures(window);
  window.picturesLoaded = true;
}

void FreePictures(const Pictures& pictures) {
  DeleteObject(pictures.banner);
  DeleteObject(pictures.cabin);
  DeleteObject(pictures.grayed);
  for (const auto& set : pictures.seats) {
    for (HBITMAP bitmap : set) DeleteObject(bitmap);
  }
}

// How every control gets what it draws with. Colours and pictures: asked of this window when the
// control paints (WM_CTLCOLORSTATIC and WM_CTLCOLORBTN for the system's controls and the text labels,
// kGetSeatPictures for the seat toggles, kGetShadowLabelLook for the shadow label). Fonts: given by
// WM_SETFONT at creation and at every change of scale; only the text labels, created in numbers,
// ask this window with WM_GETFONT until they are given one, as a dialog's controls do.
HWND CreateChild(MainWindow& window, const char* className, const char* text, DWORD style, POINT at, SIZE size,
                 int id) {
  const RECT place = PlaceAtDpi(at, size, window.dpi);
  HWND child = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, window.hwnd,
                               ControlId(id), window.instance, nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(window.font), FALSE);
  return Placed(window, child, at, size);
}

HWND CreateLabel(MainWindow& window, int id, const char* text, POINT at) {
  const POINT place = Scaled(at, window.dpi);
  return Placed(window, CreateTextLabel(window.hwnd, id, text, place.x, place.y), at, kSizedToText);
}

// A slider's own messages that the window has a say in.
WNDPROC scrollBarProc = nullptr;  // the system's, under ours

LRESULT CALLBACK SliderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // The window turns the wheel into steps of the slider under the pointer.
      return SendMessageA(GetParent(hwnd), message, wParam, lParam);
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

// Creation order is the tab order: sliders, button, seats; then what takes no focus. The labels
// on the cabin lie above the seats, so that none of their text is hidden under a seat, and the
// group boxes below everything.
void CreateControls(MainWindow& window) {
  for (int i = 0; i < kBaggageCount; ++i) {
    const POINT box = Offset(kMainPanel, kGroupBoxes[i / 2]);
    window.sliders[i] = CreateChild(window, "SCROLLBAR", nullptr, SBS_HORZ | WS_TABSTOP,
                                    Offset(box, {kSliderLeft, kSliderTops[i % 2]}), kSliderSize,
                                    IDC_SLIDER_FIRST + i);
    scrollBarProc = SubclassWindow(window.sliders[i], SliderProc);
  }
  window.button2 = CreateChild(window, "BUTTON", texts::kSaveButtonCaption, BS_DEFPUSHBUTTON | WS_TABSTOP,
                               Offset(kMainPanel, kButton2), kButton2Size, IDC_BUTTON2);
  window.passengerLabel.Attach(
      CreateLabel(window, IDC_ANZPGES, texts::kPassengerLayoutCaption, Offset(kCenterPanel, kPassengerLabel)));
  for (int i = 0; i < kBaggageCount; ++i) {
    window.smallLabels[i].Attach(CreateLabel(window, IDC_SMALL_LABEL_FIRST + i, texts::kSmallLabelLayoutCaption,
                                             Offset(kCenterPanel, kSmallLabels[i])));
  }
  for (int i = 0; i < kSeatCount; ++i) {
    const POINT at = Offset(kCenterPanel, {layout::kSeatTogglePositions[i].x, layout::kSeatTogglePositions[i].y});
    const RECT place = PlaceAtDpi(at, kSeatPictureSize, window.dpi);
    window.seats[i] = Placed(window,
                             CreateSeatToggle(window.hwnd, IDC_SEAT_FIRST + i, texts::kSeatNames[i], place.left,
                                              place.top, place.right - place.left, place.bottom - place.top),
                             at, kSeatPictureSize);
  }

  for (int i = 0; i < kBaggageCount; ++i) {
    const POINT box = Offset(kMainPanel, kGroupBoxes[i / 2]);
    window.bigLabels[i].Attach(CreateLabel(window, IDC_BIG_LABEL_FIRST + i, texts::kBaggageLayoutCaptions[i],
                                           Offset(box, {kSliderLeft, kBigLabelTops[i % 2]})));
  }
  const POINT total = Scaled(Offset(kMainPanel, kTotalLabel), window.dpi);
  window.totalLabel.Attach(Placed(window,
                                  CreateShadowLabel(window.hwnd, IDC_ANZTOTALW, texts::kTotalLayoutCaption, total.x,
                                                    total.y, window.boldFont),
                                  Offset(kMainPanel, kTotalLabel), kSizedToText));

  const char* groupCaptions[2] = {texts::kGroupBox1Caption, texts::kGroupBox2Caption};
  for (int i = 0; i < 2; ++i) {
    HWND box = CreateChild(window, "BUTTON", groupCaptions[i], BS_GROUPBOX, Offset(kMainPanel, kGroupBoxes[i]),
                           kGroupBoxSize, IDC_GROUPBOX1 + i);
    groupBoxProc = SubclassWindow(box, GroupBoxProc);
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

std::string ModulePath() {
  char path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  return std::string(path, length);
}

// The window's fonts, shadow offset and pictures for dpi; the caller frees those they replace.
void ApplyDpi(MainWindow& window, int dpi) {
  window.dpi = dpi;
  window.frameMargin = FrameMargin(dpi);
  window.font = CreateFormFont(FW_NORMAL, dpi);
  window.boldFont = CreateFormFont(FW_BOLD, dpi);
  window.totalLook.offset = Scaled(kShadowOffset, dpi);
  window.pictures = {};
  window.picturesLoaded = false;
}

bool OnCreate(HWND hwnd, const CREATESTRUCTA& create) {
  auto* window = static_cast<MainWindow*>(create.lpCreateParams);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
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
  window->desktop.emplace(hwnd, ProgramTitle(ModulePath()));
  // The form takes the working directory now, at window creation.
  window->form.emplace(Controls(*window), *window->desktop);
  // Focus marks hidden until the keyboard is used, unless the user wants them always.
  BOOL cuesAlways = FALSE;
  SystemParametersInfoA(SPI_GETKEYBOARDCUES, 0, &cuesAlways, 0);
  if (!cuesAlways) SendMessageA(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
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
  for (int i = 0; i < window.placeCount; ++i) {
    const Place& place = window.places[i];
    const RECT at = PlaceAtDpi(place.at, place.size, dpi);
    const UINT sized = place.size.cx == kSizedToText.cx ? SWP_NOSIZE : 0;
    SetWindowPos(place.hwnd, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | sized);
    // Labels fit themselves to their text in the new font.
    HFONT font = place.hwnd == window.totalLabel.Window() ? window.boldFont : window.font;
    SendMessageA(place.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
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
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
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
  for (HWND seat : window.seats) SendMessageA(seat, WM_UPDATEUISTATE, wParam, 0);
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

void OnGetMinMaxInfo(const MainWindow& window, MINMAXINFO& info) {
  const SIZE client = Scaled(kClient, window.dpi);
  const SIZE size = {client.cx + window.frameMargin.cx, client.cy + window.frameMargin.cy};
  info.ptMaxSize = {size.cx, size.cy};
  info.ptMinTrackSize = info.ptMaxSize;
  info.ptMaxTrackSize = info.ptMaxSize;
}

// The seat pictures a toggle asks for, by its control ID.
LRESULT OnGetSeatPictures(MainWindow& window, WPARAM id) {
  const int seat = static_cast<int>(id) - IDC_SEAT_FIRST;
  if (seat < 0 || seat >= kSeatCount) return 0;
  EnsurePictures(window);
  return reinterpret_cast<LRESULT>(&window.seatPictures[SeatPictureSet(seat)]);
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(hwnd, *reinterpret_cast<CREATESTRUCTA*>(lParam)) ? 0 : -1;
  MainWindow* window = From(hwnd);
  // Controls ask for these from their creation on, before the form exists.
  if (window && message == WM_GETFONT) return reinterpret_cast<LRESULT>(window->font);
  if (window && message == kGetSeatPictures) return OnGetSeatPictures(*window, wParam);
  if (window && message == kGetShadowLabelLook) return reinterpret_cast<LRESULT>(&window->totalLook);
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

int RunMainWindow(HINSTANCE instance, int showCommand, const ConfigClaim& claim) {
  MainWindow window;
  window.instance = instance;
  window.dpi = SystemDpi();
  window.frameMargin = FrameMargin(window.dpi);
  const SIZE size = FrameSize(window.dpi);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  HWND hwnd = CreateWindowExA(kExStyle, kClassName, texts::kWindowCaption, kStyle, x, y, size.cx, size.cy, nullptr,
                              nullptr, instance, &window);
  if (!hwnd) return 1;
  claim.MarkWindow(hwnd);
  ShowWindow(hwnd, showCommand);
  UpdateWindow(hwnd);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsKeyboardNavigation(message) && IsWindow(hwnd) && IsChild(hwnd, message.hwnd))
      SendMessageA(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if (IsWindow(hwnd) && IsDialogMessageA(hwnd, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace paxtrim::window
