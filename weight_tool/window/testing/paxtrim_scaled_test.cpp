// paxtrim.exe at the display's scale: every control at its scaled place, the pictures of that
// scale, the balance's marks where the simulator puts them, and a move to a monitor of another scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include "balance_readout_check.h"
#include "form_texts.h"
#include "form_layout.h"
#include "display_scale.h"
#include "simulator_aircraft.h"
#include "test_folder.h"
#include "window_driver.h"
#include "wide_text.h"
#include "window_checks.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// The balance readout's texts, as a screen reader reads them.
simulator::Readout ReadoutOf(const Session& session) {
  return {session.Text(IDC_BALANCE_FIRST + 0), session.Text(IDC_BALANCE_FIRST + 1), session.Text(IDC_BALANCE_FIRST + 2),
          session.Text(IDC_BALANCE_FIRST + 3)};
}

struct Spot {
  double x, y;
};

Spot CentreOf(const RECT& r) { return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0}; }

// The window's marks and seats as they stood, to judge once the file is saved.
struct MarksOnWindow {
  RECT mark, empty;
  std::optional<RECT> seen;  // the pixels of the load's mark
  Spot seats[12];
};

// Where the seats on the screen put a place in the aircraft: straight lines, along and across,
// through every seat toggle's centre on the window against its station's place in the saved file.
Spot WhereTheSeatsPut(const MarksOnWindow& window, const simulator::LoadedAircraft& aircraft, double longitudinal,
                      double lateral) {
  double n = 0, sl = 0, sx = 0, sll = 0, slx = 0, sa = 0, sy = 0, saa = 0, say = 0;
  for (int seat = 0; seat < 12; ++seat) {
    const auto station = aircraft.stations.find(texts::kSeatNames[seat]);
    EXPECT_NE(station, aircraft.stations.end()) << texts::kSeatNames[seat];
    if (station == aircraft.stations.end()) continue;
    const Spot at = window.seats[seat];
    const double l = station->second.at.longitudinal, a = station->second.at.lateral;
    n += 1, sl += l, sx += at.x, sll += l * l, slx += l * at.x;
    sa += a, sy += at.y, saa += a * a, say += a * at.y;
  }
  const double xSlope = (n * slx - sl * sx) / (n * sll - sl * sl);
  const double ySlope = (n * say - sa * sy) / (n * saa - sa * sa);
  return {(sx - xSlope * sl) / n + xSlope * longitudinal, (sy - ySlope * sa) / n + ySlope * lateral};
}

// The box of the pixels of the load's mark on the screen, between the two rows of seats.
std::optional<RECT> MarkOnScreen(const Session& session) {
  const RECT cabin = RectInClient(session.Control(Seat(0)));
  const RECT top = RectInClient(session.Control(Seat(1)));
  RECT band;
  GetClientRect(session.Window(), &band);
  band.top = top.top;
  band.bottom = cabin.bottom;
  const std::vector<COLORREF> pixels = session.Pixels(band);
  const int width = band.right - band.left;
  std::optional<RECT> found;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != RGB(255, 200, 0)) continue;
    const int x = band.left + static_cast<int>(i) % width, y = band.top + static_cast<int>(i) / width;
    if (!found) found = RECT{x, y, x + 1, y + 1};
    found->left = std::min<LONG>(found->left, x), found->right = std::max<LONG>(found->right, x + 1);
    found->top = std::min<LONG>(found->top, y), found->bottom = std::max<LONG>(found->bottom, y + 1);
  }
  return found;
}

MarksOnWindow MarksOf(const Session& session) {
  MarksOnWindow window = {RectInClient(session.Control(IDC_CG_MARK)),
                          RectInClient(session.Control(IDC_EMPTY_CG_MARK)),
                          MarkOnScreen(session),
                          {}};
  for (int seat = 0; seat < 12; ++seat) window.seats[seat] = CentreOf(RectInClient(session.Control(Seat(seat))));
  return window;
}

// The marks where the seats put the centres of gravity the simulator computes; the load's seen on
// the screen. Its place across the window.
double ExpectMarksWhereTheSeatsPutThem(const MarksOnWindow& window, const simulator::LoadedAircraft& aircraft,
                                       int dpi) {
  const auto at = [dpi](int length) { return MulDiv(length, dpi, 96); };
  const simulator::Position cg = simulator::CentreOfGravity(aircraft);
  const Spot expected = WhereTheSeatsPut(window, aircraft, cg.longitudinal, cg.lateral);
  const Spot placed = CentreOf(window.mark);
  EXPECT_NEAR(placed.x, expected.x, at(2));
  EXPECT_NEAR(placed.y, expected.y, at(2));
  const Spot empty = WhereTheSeatsPut(window, aircraft, *aircraft.emptyLongitudinal, *aircraft.emptyLateral);
  EXPECT_NEAR(CentreOf(window.empty).x, empty.x, at(2));
  EXPECT_NEAR(CentreOf(window.empty).y, empty.y, at(2));
  const std::optional<RECT> seen = window.seen;
  EXPECT_TRUE(seen) << "no mark of the centre of gravity on the cabin";
  if (!seen) return 0;
  EXPECT_NEAR(CentreOf(*seen).x, expected.x, at(3)) << Describe(*seen);
  EXPECT_NEAR(CentreOf(*seen).y, expected.y, at(3)) << Describe(*seen);
  // Drawn at the window's scale: as wide as the mark, not a small one enlarged or cut.
  EXPECT_GE(seen->right - seen->left, at(layout::Named("markCG").size.width) - 2) << Describe(*seen);
  return CentreOf(*seen).x;
}

// The sample aircraft as stored, then with the six rear seats taken and 400 lb of rear baggage:
// the four figures the simulator computes of the file, and the mark aft of where it stood.
TEST(Scaled, TheBalanceReadoutShowsWhatTheSimulatorComputesAndItsMarkMovesAft) {
  const int dpi = TestDpi();
  const std::string folder = FreshFolder("balance_" + std::to_string(dpi));
  WriteFile(ConfigIn(folder), ReadFile(PAXTRIM_SAMPLE_CFG));
  const simulator::LoadedAircraft stored = simulator::LoadedFrom(ConfigIn(folder));
  Session session(folder);
  // The cabin's own colours leave the mark's to the mark.
  const paxtrim::Picture cabin = session.Picture(IDB_CABIN);
  const std::vector<COLORREF> picture = PicturePixels(cabin, {0, 0, cabin.width, cabin.height});
  ASSERT_EQ(std::count(picture.begin(), picture.end(), RGB(255, 200, 0)), 0);
  session.Settle();
  simulator::ExpectReadoutOf(stored, ReadoutOf(session), "as stored");
  const double before = ExpectMarksWhereTheSeatsPutThem(MarksOf(session), stored, dpi);

  for (int s = 6; s < 12; ++s) {
    RECT seat;
    GetClientRect(session.Control(Seat(s)), &seat);
    ASSERT_TRUE(
        ClickUntil(session.Control(Seat(s)), seat.right / 2, seat.bottom / 2, [&] { return session.Checked(s); }))
        << "seat " << s;
  }
  HWND rear = session.Control(Slider(kRear));
  ClickCentre(rear);
  PressKey(VK_END);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 400; }));
  session.Settle();
  const simulator::Readout loaded = ReadoutOf(session);
  const MarksOnWindow marks = MarksOf(session);
  ExpectLaidOutAt(session, dpi);
  session.Screenshot("scaled_" + std::to_string(dpi) + "dpi_balance_rear_cabin");
  PressKey(VK_RETURN);
  ConfirmFinish(session);

  const simulator::LoadedAircraft saved = simulator::LoadedFrom(ConfigIn(folder));
  simulator::ExpectReadoutOf(saved, loaded, "the rear cabin seated");
  EXPECT_GT(ExpectMarksWhereTheSeatsPutThem(marks, saved, dpi), before + MulDiv(5, dpi, 96)) << "aft, to the right";
}

TEST(Scaled, EveryControlAtItsScaledPlaceWithItsTextWhole) {
  const int dpi = TestDpi();
  Session session(ScaledFolder("scaled_layout"));
  EXPECT_EQ(WindowText(session.Window()), texts::kWindowCaption);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  0 LBS = 0 KG");
  for (int b = 0; b < 4; ++b) EXPECT_EQ(session.Text(BigLabel(b)), texts::kBaggageLayoutCaptions[b]);
  EXPECT_EQ(session.Text(IDC_BUTTON2), texts::kSaveButtonCaption);
  ExpectLaidOutAt(session, dpi);
  session.Screenshot("scaled_" + std::to_string(dpi) + "dpi");
}

TEST(Scaled, SeatClickAndSaveWork) {
  const std::string folder = ScaledFolder("scaled_save");
  Session session(folder);
  ClickCentre(session.Control(Seat(2)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(2); }));
  const int seated = PassengerPounds(session.Text(IDC_ANZPGES));
  EXPECT_GE(seated, 150);
  EXPECT_LE(seated, 199);
  // The toggle's whole area takes the click, to its last pixel.
  HWND p4 = session.Control(Seat(3));
  RECT rect;
  GetClientRect(p4, &rect);
  Click(p4, rect.right - 1, rect.bottom - 1);
  ASSERT_TRUE(WaitFor([&] { return session.Checked(3); }));
  HWND nose = session.Control(Slider(kNose));
  GetClientRect(nose, &rect);
  Click(nose, rect.right - rect.bottom / 2, rect.bottom / 2);  // its right arrow
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  session.Settle();
  session.Screenshot("scaled_" + std::to_string(TestDpi()) + "dpi_seats_taken");
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("pweight3=" + std::to_string(seated)));
  EXPECT_THAT(saved, HasSubstr("pweight13=1"));
}

// Every pixel of a label's text, as it draws with no seat over it, shows on the window, whether
// the seats are empty or taken.
TEST(Scaled, NoTextOnTheCabinIsHiddenUnderASeat) {
  const int dpi = TestDpi();
  const std::string folder = FreshFolder("label_over_seats_" + std::to_string(dpi));
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder);
  for (const bool taken : {false, true}) {
    if (taken) {
      // One seat at a time, each click seen before the next: a burst of clicks on a loaded
      // machine can lose one.
      for (int s = 0; s < 12; ++s) {
        if (session.Checked(s)) continue;
        RECT seat;
        GetClientRect(session.Control(Seat(s)), &seat);
        ASSERT_TRUE(
            ClickUntil(session.Control(Seat(s)), seat.right / 2, seat.bottom / 2, [&] { return session.Checked(s); }))
            << "seat " << s;
      }
    }
    session.Settle();
    for (int id : {IDC_ANZPGES, SmallLabel(0), SmallLabel(1), SmallLabel(2), SmallLabel(3)}) {
      const RECT label = RectInClient(session.Control(id));
      const std::vector<COLORREF> shown = session.Pixels(label);
      // Hidden, the seats leave the label alone; it is drawn again with or without them.
      for (int s = 0; s < 12; ++s) ShowWindow(session.Control(Seat(s)), SW_HIDE);
      InvalidateRect(session.Control(id), nullptr, FALSE);
      session.Settle();
      const std::vector<COLORREF> alone = session.Pixels(label);
      for (int s = 0; s < 12; ++s) ShowWindow(session.Control(Seat(s)), SW_SHOWNA);
      InvalidateRect(session.Control(id), nullptr, FALSE);
      session.Settle();
      int hidden = 0;
      for (std::size_t i = 0; i < alone.size(); ++i) {
        if (alone[i] == RGB(255, 255, 255) && shown[i] != alone[i]) ++hidden;
      }
      EXPECT_EQ(hidden, 0) << "text pixels hidden of " << session.Text(id) << ", seats taken: " << taken;
    }
  }
  session.Screenshot("scaled_" + std::to_string(dpi) + "dpi_labels_over_seats");
}

// A text as Windows sets it in a face at the layout's point size at this dpi: a font of a point
// size has characters (its em) points × dpi / 72 pixels high.
struct SetText {
  SIZE size = {};  // the extent's width, the line's height
  RECT ink = {};   // its pixels darker than mid-grey, drawn black on white at (0, 0)
};

// The bounds of the pixels darker than mid-grey; empty where there are none.
RECT DarkInk(const std::vector<COLORREF>& pixels, int width) {
  RECT ink = {width, static_cast<LONG>(pixels.size()), 0, 0};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const COLORREF p = pixels[i];
    if (GetRValue(p) + GetGValue(p) + GetBValue(p) >= 3 * 128) continue;
    const LONG x = static_cast<LONG>(i % width), y = static_cast<LONG>(i / width);
    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
  }
  return ink.right > ink.left ? ink : RECT{};
}

SetText TextInPoints(const std::string& text, const std::string& face, bool bold, int dpi) {
  LOGFONTW request = {};
  request.lfHeight = -MulDiv(layout::kFontPoints, dpi, 72);
  request.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  request.lfCharSet = ANSI_CHARSET;
  lstrcpynW(request.lfFaceName, WideFromUtf8(face).c_str(), LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&request);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring wide = WideFromUtf8(text);
  SetText set;
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &set.size);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  set.size.cy = metrics.tmHeight;

  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, set.size.cx, -set.size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldCanvas = SelectObject(dc, canvas);
  const RECT all = {0, 0, set.size.cx, set.size.cy};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
  GdiFlush();
  std::vector<COLORREF> pixels;
  const auto* bgra = static_cast<const unsigned char*>(bits);
  for (LONG i = 0; i < set.size.cx * set.size.cy; ++i)
    pixels.push_back(RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]));
  set.ink = DarkInk(pixels, set.size.cx);
  SelectObject(dc, oldCanvas);
  DeleteObject(canvas);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return set;
}

// The faces the window may write in: the layout's, its scalable twin, or the system's own.
std::vector<std::string> LayoutFaces() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return {layout::kFontFace, layout::kScalableFontFace, Utf8FromWide(metrics.lfMessageFont.lfFaceName)};
}

// Each control writes in the layout's point size at this scale, in one of the faces: a label,
// sized to its text, is the size of its text set so (the total label with its shadow's margin
// around it); the button's caption is as high and as wide in ink; the group boxes and the button
// write in the labels' font.
TEST(Scaled, EveryControlWritesInTheLayoutsPointSize) {
  const int dpi = TestDpi();
  Session session(ScaledFolder("scaled_font"));
  auto inSomeFace = [&](const std::string& text, bool bold, const std::function<bool(const SetText&)>& matches,
                        std::string& sets) {
    for (const std::string& face : LayoutFaces()) {
      const SetText set = TextInPoints(text, face, bold, dpi);
      if (matches(set)) return true;
      sets += " " + face + ": " + std::to_string(set.size.cx) + " x " + std::to_string(set.size.cy) + ", ink " +
              std::to_string(set.ink.right - set.ink.left) + " x " + std::to_string(set.ink.bottom - set.ink.top) + ";";
    }
    return false;
  };
  for (const layout::Place& place : layout::kPlaces) {
    if (place.kind != layout::Kind::kLabel && place.kind != layout::Kind::kShadowLabel) continue;
    const RECT rect = RectInClient(session.Control(place.id));
    const SIZE shown = {rect.right - rect.left, rect.bottom - rect.top};
    std::string sets;
    EXPECT_TRUE(inSomeFace(
        session.Text(place.id), place.font == layout::Font::kFormBold,
        [&](const SetText& set) {
          const LONG margin = shown.cx - set.size.cx;
          if (place.kind == layout::Kind::kLabel) return margin == 0 && shown.cy == set.size.cy;
          return margin >= 0 && margin <= 2 * MulDiv(1, dpi, 96) && shown.cy - set.size.cy == margin;
        },
        sets))
        << place.name << " is " << shown.cx << " x " << shown.cy << " at " << dpi << " dpi; its text in "
        << layout::kFontPoints << " point in" << sets;
  }

  HWND button = session.Control(IDC_BUTTON2);
  RECT client;
  GetClientRect(button, &client);
  // Inside the button's frame and its default mark, around its caption.
  const RECT inner = {client.right / 8, client.bottom / 5, client.right * 7 / 8, client.bottom * 4 / 5};
  POINT origin = {inner.left, inner.top};
  MapWindowPoints(button, session.Window(), &origin, 1);
  const RECT area = {origin.x, origin.y, origin.x + inner.right - inner.left, origin.y + inner.bottom - inner.top};
  const RECT ink = DarkInk(session.Pixels(area), area.right - area.left);
  std::string sets;
  EXPECT_TRUE(inSomeFace(
      session.Text(IDC_BUTTON2), false,
      [&](const SetText& set) {
        return ink.right - ink.left == set.ink.right - set.ink.left &&
               ink.bottom - ink.top == set.ink.bottom - set.ink.top;
      },
      sets))
      << "the button's caption is " << ink.right - ink.left << " x " << ink.bottom - ink.top << " in ink at " << dpi
      << " dpi; in " << layout::kFontPoints << " point in" << sets;

  const LRESULT labelFont = SendMessageW(session.Control(BigLabel(0)), WM_GETFONT, 0, 0);
  for (const layout::Place& place : layout::kPlaces) {
    if (place.kind != layout::Kind::kGroupBox && place.kind != layout::Kind::kButton) continue;
    EXPECT_EQ(SendMessageW(session.Control(place.id), WM_GETFONT, 0, 0), labelFont) << place.name;
  }
}

// As when the window is dragged to a monitor of another scale: the system asks for the size at the
// new dpi, then hands over the frame it suggests.
TEST(Scaled, LaysItselfOutAgainWhenMovedToAMonitorOfAnotherScale) {
  const int from = TestDpi();
  const int to = from == 144 ? 96 : 144;
  Session session(ScaledFolder("scaled_moved"));
  ClickCentre(session.Control(Seat(0)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(0); }));
  const std::string passengers = session.Text(IDC_ANZPGES);

  SIZE size = {0, 0};
  EXPECT_TRUE(session.SendWithData(WM_GETDPISCALEDSIZE, MAKEWPARAM(to, to), &size, sizeof size));
  EXPECT_GT(size.cx, MulDiv(layout::kClientSize.width, to, 96));
  EXPECT_GT(size.cy, MulDiv(layout::kClientSize.height, to, 96));
  RECT suggested = {20, 10, 20 + size.cx, 10 + size.cy};
  session.SendWithData(WM_DPICHANGED, MAKEWPARAM(to, to), &suggested, sizeof suggested);
  session.Settle();
  RECT after;
  GetWindowRect(session.Window(), &after);
  EXPECT_EQ(after.left, suggested.left);
  EXPECT_EQ(after.top, suggested.top);
  ExpectLaidOutAt(session, to);
  EXPECT_EQ(session.Text(IDC_ANZPGES), passengers);
  EXPECT_TRUE(session.Checked(0));
  session.Screenshot("scaled_" + std::to_string(from) + "dpi_moved_to_" + std::to_string(to) + "dpi");

  ClickCentre(session.Control(Seat(0)));
  ASSERT_TRUE(WaitFor([&] { return !session.Checked(0); }));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
}

}  // namespace
}  // namespace paxtrim::window_test
