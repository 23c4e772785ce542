// paxtrim.exe on a screen too small for it at its scale: the whole window in the work area at the
// largest scale that fits, as the work area changes and after a move to another monitor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "form_texts.h"
#include "form_layout.h"
#include "display_scale.h"
#include "test_folder.h"
#include "window_driver.h"
#include "window_checks.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// On a screen too small for the window at the display's scale (the prefix's LogPixels, in
// PAXTRIM_TEST_DPI), with a strip at its foot reserved as a taskbar's (PAXTRIM_TEST_RESERVED pixels).
RECT ScreenLessTaskbar() {
  const char* reserved = std::getenv("PAXTRIM_TEST_RESERVED");
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - (reserved ? std::atoi(reserved) : 0)};
}

SIZE FrameMargin(HWND window) {
  RECT frame;
  RECT client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  return {frame.right - frame.left - client.right, frame.bottom - frame.top - client.bottom};
}

// The largest scale up to the monitor's at which the layout's client area, in the frame the window
// has, fits the area; never below 100 %.
int LargestFittingDpi(int monitorDpi, SIZE frame, const RECT& area) {
  for (int dpi = monitorDpi; dpi > 96; --dpi) {
    if (MulDiv(layout::kClientSize.width, dpi, 96) + frame.cx <= area.right - area.left &&
        MulDiv(layout::kClientSize.height, dpi, 96) + frame.cy <= area.bottom - area.top)
      return dpi;
  }
  return std::min(monitorDpi, 96);
}

// The whole window, its frame and every control, inside the area, and laid out at the largest
// scale that fits it at the monitor's dpi; that scale.
int ExpectWholeInsideAtLargestScale(const Session& session, int monitorDpi, const RECT& area) {
  RECT frame;
  GetWindowRect(session.Window(), &frame);
  EXPECT_TRUE(Inside(frame, area)) << Describe(frame) << " in " << Describe(area);
  for (const layout::Place& place : layout::kPlaces) {
    if (place.kind == layout::Kind::kPanel || place.kind == layout::Kind::kPicture) continue;
    RECT control;
    GetWindowRect(session.Control(place.id), &control);
    EXPECT_TRUE(Inside(control, area)) << place.name << " " << Describe(control) << " in " << Describe(area);
  }
  const int dpi = LargestFittingDpi(monitorDpi, FrameMargin(session.Window()), area);
  ExpectLaidOutAt(session, dpi);
  return dpi;
}

TEST(Fit, OpensCentredInTheWorkAreaAtTheLargestScaleThatFits) {
  const RECT work = ScreenLessTaskbar();
  ASSERT_TRUE(SetWorkArea(work));
  Session session(ScaledFolder("fit_open"));
  const int dpi = ExpectWholeInsideAtLargestScale(session, TestDpi(), work);
  ExpectCentredOnWorkArea(session.Window());
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  0 LBS = 0 KG");

  // As sharp as at a scale drawn for: the cabin is the next larger set of pictures reduced to this
  // scale (seen beside the tail, clear of the labels), not a smaller one enlarged.
  std::size_t set = 0;
  while (set + 1 < std::size(layout::kPictureDpis) && layout::kPictureDpis[set] < dpi) ++set;
  const paxtrim::Picture drawn = session.Picture(IDB_CABIN + IDB_SET_STEP * static_cast<int>(set));
  ASSERT_GT(drawn.width, 0);
  const paxtrim::Picture reduced =
      paxtrim::Resample(drawn, MulDiv(layout::kCabinSize.width, dpi, 96), MulDiv(layout::kCabinSize.height, dpi, 96));
  const RECT inCabin = {reduced.width * 4 / 5, 0, reduced.width, reduced.height};
  RECT onWindow = inCabin;
  OffsetRect(&onWindow, MulDiv(layout::InClient(layout::Named("BG")).x, dpi, 96),
             MulDiv(layout::InClient(layout::Named("BG")).y, dpi, 96));
  session.Settle();
  const std::vector<COLORREF> shown = session.Pixels(onWindow);
  const std::vector<COLORREF> expected = PicturePixels(reduced, inCabin);
  ASSERT_EQ(shown.size(), expected.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != expected[i];
  EXPECT_EQ(differing, 0) << "of " << shown.size() << " pixels at " << dpi << " dpi";
  session.Screenshot("fit_" + std::to_string(TestDpi()) + "dpi_" + std::to_string(work.right) + "x" +
                     std::to_string(work.bottom) + "_at_" + std::to_string(dpi));
}

// Mouse alone: a seat, a slider's arrow, SAVE AND EXIT and the finish message's OK.
TEST(Fit, SavesByMouse) {
  ASSERT_TRUE(SetWorkArea(ScreenLessTaskbar()));
  const std::string folder = ScaledFolder("fit_save");
  Session session(folder);
  ASSERT_TRUE(ClickUntil(session.Control(Seat(2)), 5, 5, [&] { return session.Checked(2); }));
  const int seated = PassengerPounds(session.Text(IDC_ANZPGES));
  HWND nose = session.Control(Slider(kNose));
  RECT rect;
  GetClientRect(nose, &rect);
  Click(nose, rect.right - rect.bottom / 2, rect.bottom / 2);  // its right arrow
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  ClickCentre(session.Control(IDC_BUTTON2));
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(ReadMessageBox(box).text, texts::kFinishMessage);
  RECT boxRect;
  GetWindowRect(box, &boxRect);
  EXPECT_TRUE(Inside(boxRect, ScreenLessTaskbar())) << Describe(boxRect);
  ClickCentre(FindWindowExA(box, nullptr, "Button", "OK"));
  EXPECT_TRUE(session.WaitForExit());
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("pweight3=" + std::to_string(seated) + "\r\n"));
  EXPECT_THAT(saved, HasSubstr("pweight13=1\r\n"));
}

// As a taskbar grows, moves or goes: each time the scale is taken again for the new work area and
// the window kept inside it, with its state and focus; minimised, it does so when restored.
TEST(Fit, TakesItsScaleAgainWhenTheWorkAreaChanges) {
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const RECT start = ScreenLessTaskbar();
  ASSERT_TRUE(SetWorkArea(start));
  Session session(ScaledFolder("fit_work_area"));
  ASSERT_TRUE(ClickUntil(session.Control(Seat(0)), 5, 5, [&] { return session.Checked(0); }));
  const std::string passengers = session.Text(IDC_ANZPGES);
  // clang-format off
  const struct { const char* what; RECT area; } kChanges[] = {
      {"a taskbar 100 px tall", {0, 0, screen.right, screen.bottom - 100}},
      {"one at the top", {0, 100, screen.right, screen.bottom}},
      {"one at the right", {0, 0, screen.right - 200, screen.bottom}},
      {"none", screen},
      {"the first again", start},
  };
  // clang-format on
  // Each told by the WM_DISPLAYCHANGE of the display set up again.
  for (const auto& change : kChanges) {
    ASSERT_TRUE(SetWorkArea(change.area)) << change.what;
    session.Settle();
    SCOPED_TRACE(change.what);
    ExpectWholeInsideAtLargestScale(session, TestDpi(), change.area);
    EXPECT_EQ(session.Text(IDC_ANZPGES), passengers);
    EXPECT_TRUE(session.Checked(0));
    EXPECT_EQ(session.Focus(), session.Control(Seat(0)));
  }

  // A taskbar's change, which Windows tells with WM_SETTINGCHANGE alone, finding the window half
  // under the taskbar, where the user had dragged it.
  RECT frame;
  GetWindowRect(session.Window(), &frame);
  SetWindowPos(session.Window(), nullptr, frame.left, start.bottom - 50, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(session.Window(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  session.Settle();
  {
    SCOPED_TRACE("dragged half under the taskbar");
    ExpectWholeInsideAtLargestScale(session, TestDpi(), start);
  }

  // Too small even at 100 %: no smaller scale, and the caption at the area's top, within reach.
  const RECT tiny = {0, 0, screen.right, 400};
  ASSERT_TRUE(SetWorkArea(tiny));
  session.Settle();
  {
    SCOPED_TRACE("an area of 400 px");
    ExpectLaidOutAt(session, std::min(TestDpi(), 96));
    GetWindowRect(session.Window(), &frame);
    EXPECT_EQ(frame.top, tiny.top);
    EXPECT_GE(frame.left, tiny.left);
    EXPECT_LE(frame.right, tiny.right);
  }

  ShowWindow(session.Window(), SW_MINIMIZE);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(session.Window()) != FALSE; }));
  const RECT shrunk = {0, 0, screen.right, screen.bottom - 150};
  ASSERT_TRUE(SetWorkArea(shrunk));
  ShowWindow(session.Window(), SW_RESTORE);
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(session.Window()); }));
  session.Settle();
  SCOPED_TRACE("restored");
  ExpectWholeInsideAtLargestScale(session, TestDpi(), shrunk);
  session.Screenshot("fit_" + std::to_string(TestDpi()) + "dpi_restored_above_150px");
}

// Moved to a monitor of another scale (the system asks the size at the new dpi, then hands over the
// frame it suggests): where that scale does not fit the work area, the largest that does.
TEST(Fit, MovedToAMonitorOfAnotherScaleTakesTheLargestThatFits) {
  const RECT work = ScreenLessTaskbar();
  ASSERT_TRUE(SetWorkArea(work));
  Session session(ScaledFolder("fit_moved"));
  ASSERT_TRUE(ClickUntil(session.Control(Seat(1)), 5, 5, [&] { return session.Checked(1); }));
  const std::string passengers = session.Text(IDC_ANZPGES);
  std::vector<int> scales;
  for (const int to : {96, 144, 192, 240}) {
    if (to != TestDpi()) scales.push_back(to);
  }
  scales.push_back(TestDpi());
  for (const int to : scales) {
    SIZE size = {0, 0};
    EXPECT_TRUE(session.SendWithData(WM_GETDPISCALEDSIZE, MAKEWPARAM(to, to), &size, sizeof size));
    RECT suggested = {20, 10, 20 + size.cx, 10 + size.cy};
    session.SendWithData(WM_DPICHANGED, MAKEWPARAM(to, to), &suggested, sizeof suggested);
    session.Settle();
    SCOPED_TRACE("to " + std::to_string(to) + " dpi");
    const int dpi = ExpectWholeInsideAtLargestScale(session, to, work);
    RECT after;
    GetWindowRect(session.Window(), &after);
    if (dpi == to) {
      EXPECT_EQ(after.left, suggested.left);
    }
    EXPECT_EQ(session.Text(IDC_ANZPGES), passengers);
    EXPECT_TRUE(session.Checked(1));
  }
  ClickCentre(session.Control(Seat(1)));
  ASSERT_TRUE(WaitFor([&] { return !session.Checked(1); }));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
}

}  // namespace
}  // namespace paxtrim::window_test
