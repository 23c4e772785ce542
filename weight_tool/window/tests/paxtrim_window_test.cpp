// paxtrim.exe under a user's hands: mouse clicks and key presses, read back from its windows
// and from the Aircraft.cfg it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "balance_readout_check.h"
#include "form_texts.h"
#include "resource_ids.h"
#include "form_layout.h"
#include "simulator_aircraft.h"
#include "test_folder.h"
#include "wide_text.h"
#include "display_scale.h"
#include "system_library.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Seat weight in the passenger label "W lbs = K kg", or -1.
int PassengerPounds(const std::string& caption) {
  int pounds = -1, kilograms = -1;
  char tail[8] = "";
  if (std::sscanf(caption.c_str(), "%d lbs = %d %7s", &pounds, &kilograms, tail) != 3) return -1;
  return pounds;
}

std::string Resource(HMODULE module, LPCSTR type, int id) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (!found) return "";
  return std::string(static_cast<const char*>(LockResource(LoadResource(module, found))),
                     SizeofResource(module, found));
}

// What a PNG file's header says: its first chunk, IHDR, right after the signature.
struct PngHeader {
  int width, height, bitDepth, colourType;
  bool operator==(const PngHeader& o) const {
    return width == o.width && height == o.height && bitDepth == o.bitDepth && colourType == o.colourType;
  }
};

std::ostream& operator<<(std::ostream& out, const PngHeader& h) {
  return out << h.width << " x " << h.height << ", " << h.bitDepth << " bits, colour type " << h.colourType;
}

PngHeader PngHeaderOf(const std::string& file) {
  if (file.size() < 33 || file.compare(0, 16, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)) != 0) return {};
  const auto byte = [&file](std::size_t i) { return static_cast<unsigned char>(file[i]); };
  const auto big = [&byte](std::size_t at) {
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  return {big(16), big(20), byte(24), byte(25)};
}

TEST(Program, CarriesItsManifestVersionIconAndPictures) {
  HMODULE program = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(program);
  const std::string manifest = Resource(program, MAKEINTRESOURCEA(24), 1);  // RT_MANIFEST
  EXPECT_THAT(manifest, HasSubstr("requestedExecutionLevel level=\"asInvoker\""));
  EXPECT_THAT(manifest, HasSubstr("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""));
  // Windows 7, 8, 8.1, and 10 and 11 each run it as a program written for them; Vista is below its floor.
  for (const char* os : {"35138b9a-5d96-4fbd-8e2d-a2440225f93a", "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
                         "1f676c76-80e1-4239-95bb-83d0f6d0da78", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {
    EXPECT_THAT(manifest, HasSubstr("<supportedOS Id=\"{" + std::string(os) + "}\"/>")) << os;
  }
  EXPECT_THAT(manifest, Not(HasSubstr("e2011457-1546-43c5-a5fe-008deee3d3f0")));
  const std::string version = Resource(program, MAKEINTRESOURCEA(16), 1);  // RT_VERSION
  for (const char* key : {"FileDescription", "ProductName", "FileVersion"}) {
    std::string wide;
    for (const char* c = key; *c; ++c) wide += std::string{*c, '\0'};
    EXPECT_THAT(version, HasSubstr(wide)) << key;
  }
  HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(IDI_PAXTRIM), IMAGE_ICON, 32, 32, 0));
  EXPECT_TRUE(icon);
  DestroyIcon(icon);
  // At 100 %, a PNG file each: 8-bit RGB (colour type 2), the grayed seat 4-bit with a colour table (3).
  // clang-format off
  const struct {
    int id;
    PngHeader header;
  } pictures[] = {
      {IDB_BANNER, {layout::kBannerSize.width, layout::kBannerSize.height, 8, 2}},
      {IDB_CABIN, {layout::kCabinSize.width, layout::kCabinSize.height, 8, 2}},
      {IDB_SEAT_P1_UNCHECKED, {layout::kSeatSize.width, layout::kSeatSize.height, 8, 2}},
      {IDB_SEAT_TOP_CHECKED, {layout::kSeatSize.width, layout::kSeatSize.height, 8, 2}},
      {IDB_SEAT_GRAYED, {layout::kGrayedSeatSize.width, layout::kGrayedSeatSize.height, 4, 3}},
  };
  // clang-format on
  for (const auto& picture : pictures) {
    EXPECT_EQ(PngHeaderOf(Resource(program, MAKEINTRESOURCEA(10), picture.id)), picture.header)
        << picture.id;  // RT_RCDATA
  }
  FreeLibrary(program);
}

// Per-monitor aware, with the pictures of each scale and an icon
// of five sizes.
TEST(Program, DeclaresItsDisplayScaleAwarenessAndCarriesEachScalesPictures) {
  HMODULE program = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(program);
  const std::string manifest = Resource(program, MAKEINTRESOURCEA(24), 1);  // RT_MANIFEST
  EXPECT_THAT(manifest, HasSubstr(">PerMonitorV2, PerMonitor</dpiAwareness>"));
  EXPECT_THAT(manifest, HasSubstr(">true/pm</dpiAware>"));
  const struct {
    int id;
    int width, height;
  } pictures[] = {{IDB_BANNER, layout::kBannerSize.width, layout::kBannerSize.height},
                  {IDB_CABIN, layout::kCabinSize.width, layout::kCabinSize.height},
                  {IDB_SEAT_P1_CHECKED, layout::kSeatSize.width, layout::kSeatSize.height},
                  {IDB_SEAT_TOP_UNCHECKED, layout::kSeatSize.width, layout::kSeatSize.height}};
  for (int set = 1; set < static_cast<int>(std::size(layout::kPictureDpis)); ++set) {
    const int dpi = layout::kPictureDpis[set];
    for (const auto& picture : pictures) {
      const PngHeader header = PngHeaderOf(Resource(program, MAKEINTRESOURCEA(10), picture.id + IDB_SET_STEP * set));
      EXPECT_EQ(header, (PngHeader{MulDiv(picture.width, dpi, 96), MulDiv(picture.height, dpi, 96), 8, 2}))
          << picture.id << " at " << dpi;
    }
  }
  EXPECT_EQ(Resource(program, MAKEINTRESOURCEA(10), IDB_SEAT_GRAYED + IDB_SET_STEP), "");
  const std::string group = Resource(program, MAKEINTRESOURCEA(14), IDI_PAXTRIM);  // RT_GROUP_ICON
  ASSERT_GE(group.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(group[4]), 5);
  for (int size : {16, 24, 32, 48, 256}) {
    HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(IDI_PAXTRIM), IMAGE_ICON, size, size, 0));
    EXPECT_TRUE(icon) << size;
    DestroyIcon(icon);
  }
  FreeLibrary(program);
}

TEST(Window, OpensWithLayoutCaptionsWithoutStoredLoadAndSavesOnRightThenEnter) {
  const std::string folder = AircraftFolder("fresh_start");
  Session session(folder);

  HWND window = session.Window();
  EXPECT_EQ(WindowText(window), texts::kWindowCaption);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, layout::kClientSize.width);
  EXPECT_EQ(client.bottom, layout::kClientSize.height);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  ExpectCentredOnWorkArea(window);

  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  0 LBS = 0 KG");
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(session.Text(BigLabel(b)), texts::kBaggageLayoutCaptions[b]);
    EXPECT_EQ(session.Text(SmallLabel(b)), "0 lbs");
    EXPECT_EQ(session.SliderPosition(b), 0);
  }
  for (int s = 0; s < 12; ++s) {
    EXPECT_FALSE(session.Checked(s)) << s;
    EXPECT_EQ(session.Text(Seat(s)), texts::kSeatNames[s]);
  }
  EXPECT_EQ(session.Text(IDC_GROUPBOX1), texts::kGroupBox1Caption);
  EXPECT_EQ(session.Text(IDC_GROUPBOX2), texts::kGroupBox2Caption);
  EXPECT_EQ(session.Text(IDC_BUTTON2), texts::kSaveButtonCaption);
  EXPECT_EQ(session.Focus(), session.Control(Slider(kNose)));

  // Every control at its place of the layout, the seats and sliders at their size too.
  for (const layout::Place& place : layout::kPlaces) {
    if (place.kind == layout::Kind::kPanel || place.kind == layout::Kind::kPicture) continue;
    HWND control = session.Control(place.id);
    const POINT at = PositionInClient(control);
    EXPECT_EQ(at.x, layout::InClient(place).x) << place.name;
    EXPECT_EQ(at.y, layout::InClient(place).y) << place.name;
    if (place.kind != layout::Kind::kSeatToggle && place.kind != layout::Kind::kSlider) continue;
    RECT rect;
    GetClientRect(control, &rect);
    EXPECT_EQ(rect.right, place.size.width) << place.name;
    EXPECT_EQ(rect.bottom, place.size.height) << place.name;
  }

  // The manifest's Common Controls 6 draw the standard controls; nothing else loads them.
  const std::vector<std::string> modules = session.Modules();
  EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [](std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos &&
           path.find("comctl32.dll") != std::string::npos;
  }));
  for (int b = 0; b < 4; ++b) EXPECT_EQ(ClassName(session.Control(Slider(b))), "ScrollBar");
  session.Screenshot("fresh_start");

  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kNose)) == "Baggage Area Nose:  1 lbs = 0 kg"; }));
  EXPECT_EQ(session.Text(SmallLabel(kNose)), "1 lbs");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  1 LBS = 0 KG");
  PressKey(VK_RETURN);
  ConfirmFinish(session);

  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("[weight_and_balance]"));
  EXPECT_THAT(saved, HasSubstr("station_load.12=\"1,  11.09,   0.0, -0.82, Baggage area nose\""));
  EXPECT_THAT(saved, HasSubstr("station_load.0=\"0,   6.15, -1.14, -0.16, Pilot\""));
  EXPECT_THAT(saved, HasSubstr("[ORVEX Weight Tool]"));
  EXPECT_THAT(saved, HasSubstr("pweight13=1"));
}

TEST(Window, ShowsTheStoredStateAndFollowsTheTabOrder) {
  const std::string folder = FreshFolder("stored_state");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\npweight13=500\r\npweight14=0\r\npweight15=-5\r\n"));
  Session session(folder);

  EXPECT_TRUE(session.Checked(0));
  for (int s = 1; s < 12; ++s) EXPECT_FALSE(session.Checked(s)) << s;
  EXPECT_EQ(session.SliderPosition(kNose), 400);
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  400 lbs = 181 kg");
  EXPECT_EQ(session.Text(SmallLabel(kNose)), "400 lbs");
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear :  0 lbs = 0 kg");
  EXPECT_EQ(session.SliderPosition(kLeftWing), 0);
  EXPECT_EQ(session.Text(BigLabel(kLeftWing)), "Baggage Area L Wing:  0 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  565 LBS = 256 KG");
  session.Screenshot("stored_state");

  std::vector<HWND> order;
  for (int b = 0; b < 4; ++b) order.push_back(session.Control(Slider(b)));
  order.push_back(session.Control(IDC_BUTTON2));
  for (int s = 0; s < 12; ++s) order.push_back(session.Control(Seat(s)));
  ASSERT_EQ(session.Focus(), order[0]);
  for (std::size_t i = 1; i <= order.size(); ++i) {
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return session.Focus() == order[i % order.size()]; })) << "tab " << i;
  }
  PressKeys({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(WaitFor([&] { return session.Focus() == order.back(); }));

  PressKey(VK_ESCAPE);
  session.Settle();
  EXPECT_TRUE(session.Running());
  EXPECT_FALSE(session.MessageBox());

  // Space on the focused p12 seats a passenger: 170 plus 150..199.
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitFor([&] { return session.Checked(11); }));
  const int passengers = PassengerPounds(session.Text(IDC_ANZPGES));
  EXPECT_GE(passengers, 170 + 150);
  EXPECT_LE(passengers, 170 + 199);

  // Space on the focused button presses it.
  for (int i = 0; i < 5; ++i) PressKey(VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return session.Focus() == session.Control(IDC_BUTTON2); }));
  PressKey(VK_SPACE);
  ConfirmFinish(session);

  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("pweight1=170"));
  EXPECT_THAT(saved, HasSubstr("pweight13=400"));
  EXPECT_THAT(saved, HasSubstr("pweight15=-5"));
  EXPECT_THAT(saved, HasSubstr("pweight12=" + std::to_string(passengers - 170)));
}

TEST(Window, SeatClickedTwiceEmptiesItAndAltF4SavesNothing) {
  const std::string folder = FreshFolder("seat_clicks");
  const std::string original =
      ToolSection("pweight2=180\r\n") + "[weight_and_balance]\r\nstation_load.1=\"180, x\"\r\n";
  WriteFile(ConfigIn(folder), original);
  Session session(folder);
  ASSERT_EQ(session.Text(IDC_ANZPGES), "180 lbs = 81 kg");

  HWND p3 = session.Control(Seat(2));
  ClickCentre(p3);
  ASSERT_TRUE(WaitFor([&] { return session.Checked(2); }));
  const int seated = PassengerPounds(session.Text(IDC_ANZPGES)) - 180;
  EXPECT_GE(seated, 150);
  EXPECT_LE(seated, 199);
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  " + std::to_string(180 + seated) +
                                             " LBS = " + std::to_string((180 + seated) * 200 / 441) + " KG");
  EXPECT_EQ(session.Focus(), p3);

  ClickCentre(p3);
  ASSERT_TRUE(WaitFor([&] { return !session.Checked(2); }));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "180 lbs = 81 kg");

  // Two quick clicks on one spot, which the system also takes for a double click.
  HWND p6 = session.Control(Seat(5));
  ClickCentre(p6);
  ClickCentre(p6);
  session.Settle();
  EXPECT_FALSE(session.Checked(5));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "180 lbs = 81 kg");

  for (int s : {0, 3, 4, 9}) ClickCentre(session.Control(Seat(s)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(9); }));
  session.Screenshot("seats_taken");

  PressKeys({VK_MENU, VK_F4});
  EXPECT_TRUE(session.WaitForExit());
  EXPECT_FALSE(session.MessageBox());
  EXPECT_EQ(ReadFile(ConfigIn(folder)), original);
}

// Space held on a seat: the keyboard repeats its key-down until the key is let go, and the seat
// flips once for the press, not again at each repeat. Four key-downs, then five, so that a flip
// at every one would leave the seat wrong whichever way it stood.
TEST(Window, HoldingSpaceOnASeatFlipsItOnce) {
  const std::string folder = AircraftFolder("held_space");
  Session session(folder);
  HWND p1 = session.Control(Seat(0));
  for (int i = 0; i < 5; ++i) PressKey(VK_TAB);  // past the four sliders and the button
  ASSERT_TRUE(WaitFor([&] { return session.Focus() == p1; }));

  HoldKey(VK_SPACE, 3);
  session.Settle();
  EXPECT_TRUE(session.Checked(0));
  const int seated = PassengerPounds(session.Text(IDC_ANZPGES));
  EXPECT_GE(seated, 150);
  EXPECT_LE(seated, 199);

  HoldKey(VK_SPACE, 4);
  session.Settle();
  EXPECT_FALSE(session.Checked(0));
  EXPECT_EQ(PassengerPounds(session.Text(IDC_ANZPGES)), 0);
}

TEST(Window, SliderArrowsTrackKeysAndThumbDrag) {
  const std::string folder = AircraftFolder("sliders");
  Session session(folder);
  HWND rear = session.Control(Slider(kRear));
  RECT rect;
  GetClientRect(rear, &rect);
  const int arrow = rect.bottom;  // square arrow buttons
  const int middle = rect.bottom / 2;

  // At 0 the left arrow changes nothing, so the layout caption with its blank stays.
  Click(rear, arrow / 2, middle);
  session.Settle();
  EXPECT_EQ(session.SliderPosition(kRear), 0);
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear :  0 lbs = 0 kg");

  Click(rear, rect.right - arrow / 2, middle);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kRear)) == "Baggage Area Rear:  1 lbs = 0 kg"; }));
  EXPECT_EQ(session.Text(SmallLabel(kRear)), "1 lbs");
  Click(rear, rect.right - arrow - 10, middle);  // the track right of the thumb: one step
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 2; }));
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear:  2 lbs = 0 kg");
  EXPECT_EQ(session.Focus(), rear);
  PressKey(VK_END);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kRear)) == "Baggage Area Rear:  400 lbs = 181 kg"; }));
  PressKey(VK_LEFT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 399; }));
  PressKey(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kRear)) == "Baggage Area Rear:  0 lbs = 0 kg"; }));
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  0 LBS = 0 KG");

  // Drag the left wing thumb: the labels and the sums follow while the button is held.
  HWND wing = session.Control(Slider(kLeftWing));
  const int thumb = arrow + GetSystemMetrics(SM_CXHTHUMB) / 2;
  POINT at = {thumb, middle};
  ClientToScreen(wing, &at);
  MoveMouse(at);
  MouseButton(true);
  std::vector<std::string> seen;
  for (int step = 1; step <= 6; ++step) {
    MoveMouse({at.x + 15 * step, at.y});
    session.Settle();
    const std::string label = session.Text(BigLabel(kLeftWing));
    if (seen.empty() || seen.back() != label) seen.push_back(label);
    const std::string small = session.Text(SmallLabel(kLeftWing));
    const int pounds = std::atoi(small.c_str());
    EXPECT_EQ(session.Text(IDC_ANZTOTALW),
              "TOTAL WEIGHT:  " + std::to_string(pounds) + " LBS = " + std::to_string(pounds * 200 / 441) + " KG");
  }
  session.Screenshot("thumb_drag");
  MouseButton(false);
  session.Settle();
  EXPECT_GE(seen.size(), 5u);
  const int position = session.SliderPosition(kLeftWing);
  EXPECT_GT(position, 0);
  EXPECT_EQ(session.Text(SmallLabel(kLeftWing)), std::to_string(position) + " lbs");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
}

RECT RectInClient(HWND hwnd) {
  RECT rect;
  GetClientRect(hwnd, &rect);
  const POINT at = PositionInClient(hwnd);
  OffsetRect(&rect, at.x, at.y);
  return rect;
}

TEST(Window, LabelsOnTheCabinRedrawCleanlyWhenTheirTextShrinks) {
  const std::string folder = AircraftFolder("label_redraw");
  Session session(folder);
  HWND nose = session.Control(SmallLabel(kNose));
  PressKey(VK_END);
  ASSERT_TRUE(WaitFor([&] { return session.Text(SmallLabel(kNose)) == "400 lbs"; }));
  session.Settle();
  const RECT wide = RectInClient(nose);
  PressKey(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return session.Text(SmallLabel(kNose)) == "0 lbs"; }));
  session.Settle();
  const RECT narrow = RectInClient(nose);
  ASSERT_EQ(narrow.left, wide.left);
  ASSERT_LT(narrow.right, wide.right);

  // Where "400 lbs" ended, the cabin picture shows again.
  const RECT uncovered = {narrow.right, wide.top, wide.right, wide.bottom};
  const paxtrim::Picture cabin = session.Picture(IDB_CABIN);
  ASSERT_EQ(cabin.width, layout::kCabinSize.width);
  RECT inCabin = uncovered;
  OffsetRect(&inCabin, -layout::InClient(layout::Named("BG")).x, -layout::InClient(layout::Named("BG")).y);
  EXPECT_EQ(session.Pixels(uncovered), PicturePixels(cabin, inCabin));
  // And the label's own text is drawn in white.
  const std::vector<COLORREF> label = session.Pixels(narrow);
  EXPECT_NE(std::find(label.begin(), label.end(), RGB(255, 255, 255)), label.end());
}

// A window of the test's own, to switch to.
HWND OtherWindow() {
  static HWND other = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = "OtherProgram";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "OtherProgram", "Other program", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr,
                           wc.hInstance, nullptr);
  }();
  return other;
}

TEST(Window, SwitchingAwayAndBackKeepsChangesAndReadsNothing) {
  const std::string folder = FreshFolder("switch_away");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder);
  HWND other = OtherWindow();
  PumpMessages();

  ClickCentre(session.Control(Seat(1)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(1); }));
  const std::string passengers = session.Text(IDC_ANZPGES);
  HWND nose = session.Control(Slider(kNose));
  ClickCentre(nose);  // the track right of the thumb
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) >= 1; }));
  // On a loaded machine the track click may repeat before the button is seen up: take the state
  // once the slider has come to rest.
  session.Settle();
  const int nosePosition = session.SliderPosition(kNose);
  const std::string total = session.Text(IDC_ANZTOTALW);
  WriteFile(ConfigIn(folder), ToolSection("pweight1=0\r\npweight3=190\r\n"));

  ASSERT_TRUE(ClickUntil(other, 100, 75, [&] { return GetForegroundWindow() == other; }));
  ASSERT_TRUE(ClickUntil(session.Window(), 250, 20,  // the banner
                         [&] { return GetForegroundWindow() == session.Window(); }));
  session.Settle();

  EXPECT_TRUE(session.Checked(0));
  EXPECT_TRUE(session.Checked(1));
  EXPECT_FALSE(session.Checked(2));
  EXPECT_EQ(session.Text(IDC_ANZPGES), passengers);
  EXPECT_EQ(session.SliderPosition(kNose), nosePosition);
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), total);
  EXPECT_EQ(session.Focus(), nose);

  // The close box saves nothing.
  const std::string before = ReadFile(ConfigIn(folder));
  MoveMouse(CaptionButton(session.Window(), 0));
  session.Screenshot("close_box");
  MouseButton(true);
  MouseButton(false);
  EXPECT_TRUE(session.WaitForExit());
  EXPECT_EQ(ReadFile(ConfigIn(folder)), before);
}

// Aircraft folders under a user's profile may carry any name, not only one of the ANSI code page.
TEST(Window, AFolderNamedOutsideTheCodePageLoadsAndSaves) {
  const std::string folder = FreshFolder("uni-\xE9\xA3\x9B\xE8\xA1\x8C\xE6\xA9\x9F");  // uni-飛行機
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder);
  EXPECT_TRUE(session.Checked(0));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");

  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("station_load.0=\"170,   6.15, -1.14, -0.16, Pilot\""));
  EXPECT_THAT(saved, HasSubstr("pweight1=170"));
}

TEST(Window, StartedMinimisedLoadsAtFirstRestoreAndNeverGrows) {
  const std::string folder = FreshFolder("minimised");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder, SW_SHOWMINIMIZED);
  EXPECT_TRUE(IsIconic(session.Window()));
  EXPECT_EQ(session.Text(IDC_ANZPGES), texts::kPassengerLayoutCaption);
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), texts::kTotalLayoutCaption);

  // No task bar here: restore it as the task bar would.
  PostMessageA(session.Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return session.Text(IDC_ANZPGES) == "170 lbs = 77 kg"; }));
  EXPECT_TRUE(session.Checked(0));
  EXPECT_EQ(session.Focus(), session.Control(Slider(kNose)));

  // A double click on the caption, a click on the greyed maximise box, the system's
  // maximise command and a drag at the border leave the size as it is.
  RECT before;
  GetWindowRect(session.Window(), &before);
  DoubleClickScreen({(before.left + before.right) / 2, before.top + GetSystemMetrics(SM_CYFIXEDFRAME) + 4});
  session.Settle();
  MoveMouse(CaptionButton(session.Window(), 1));
  MouseButton(true);
  MouseButton(false);
  session.Settle();
  PostMessageA(session.Window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  session.Settle();
  MoveMouse({before.right - 1, (before.top + before.bottom) / 2});
  MouseButton(true);
  MoveMouse({before.right + 60, (before.top + before.bottom) / 2});
  MouseButton(false);
  session.Settle();
  RECT after;
  GetWindowRect(session.Window(), &after);
  EXPECT_FALSE(IsZoomed(session.Window()));
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  RECT client;
  GetClientRect(session.Window(), &client);
  EXPECT_EQ(client.right, layout::kClientSize.width);
  EXPECT_EQ(client.bottom, layout::kClientSize.height);

  // The minimise box works; coming back does not read the file again.
  MoveMouse(CaptionButton(session.Window(), 2));
  MouseButton(true);
  MouseButton(false);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(session.Window()) != FALSE; }));
  WriteFile(ConfigIn(folder), ToolSection("pweight1=0\r\n"));
  PostMessageA(session.Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(session.Window()); }));
  session.Settle();
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
}

TEST(Window, StartedAtADriveRootUsesTheFileThere) {
  const char* drive = std::getenv("PAXTRIM_TEST_DRIVE");  // a drive letter mapped to an empty folder
  if (!drive || !*drive) GTEST_SKIP() << "PAXTRIM_TEST_DRIVE is not set";
  const std::string root = std::string(drive) + "\\";
  DeleteFileA((root + "Aircraft.cfg").c_str());
  WriteFile(root + "Aircraft.cfg", ToolSection("pweight16=33\r\n"));
  Session session(root);
  EXPECT_EQ(session.Text(BigLabel(kRightWing)), "Baggage Area R Wing:  33 lbs = 14 kg");
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  // Enter saves from a seat toggle too.
  ClickCentre(session.Control(Seat(0)));
  ASSERT_TRUE(WaitFor([&] { return session.Focus() == session.Control(Seat(0)); }));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(root + "Aircraft.cfg");
  EXPECT_THAT(saved, HasSubstr("pweight16=33"));
  EXPECT_THAT(saved, HasSubstr("pweight13=1"));
  EXPECT_THAT(saved, Not(HasSubstr("pweight1=0")));
}

// Started from a shortcut whose "Start in" is another folder.
TEST(Start, WithoutAFileInTheFolderUsesTheOneBesideTheProgram) {
  const std::string programFolder = FreshFolder("program_folder");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  WriteFile(ConfigIn(programFolder), ToolSection("pweight1=170\r\n"));
  const std::string elsewhere = FreshFolder("started_elsewhere");
  Session session(elsewhere, SW_SHOWNORMAL, program);
  EXPECT_FALSE(session.MessageBox());
  EXPECT_TRUE(session.Checked(0));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(ConfigIn(programFolder)), HasSubstr("pweight13=1"));
  EXPECT_FALSE(FileExists(ConfigIn(elsewhere)));
}

TEST(Start, WithoutAnyFileSaysWhereItLookedAndRefusesTheSave) {
  const std::string folder = FreshFolder("no_aircraft_here");
  Session session(folder);
  const MessageBoxContents missing = DismissMessageBox(session);
  EXPECT_EQ(missing.caption, kTitle);
  EXPECT_EQ(missing.text, "Unable to find " + ConfigIn(folder) + " or " + ConfigIn(FolderOf(ProgramPath())) + ".");
  EXPECT_EQ(missing.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(missing.icon);
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
  EXPECT_EQ(session.Focus(), session.Control(Slider(kNose)));

  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
  PressKey(VK_RETURN);
  const MessageBoxContents refused = DismissMessageBox(session);
  EXPECT_EQ(refused.text, "Unable to find " + ConfigIn(folder) + ".");
  EXPECT_TRUE(refused.icon);
  EXPECT_TRUE(session.Running());
  EXPECT_FALSE(FileExists(ConfigIn(folder)));
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  1 lbs = 0 kg");
}

// Another program holds the file open without sharing it: for a moment, as a save does, or for good.
TEST(Start, WaitsOutAFileHeldForAMomentAndNamesOneHeldForGood) {
  const struct {
    const char* name;
    bool byteLock;  // else open and shared with no one
    bool released;
  } cases[] = {{"held_a_moment", false, true}, {"locked_a_moment", true, true}, {"held_for_good", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = FreshFolder(c.name);
    WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
    HANDLE held = CreateFileW(WideFromUtf8(ConfigIn(folder)).c_str(), GENERIC_READ | GENERIC_WRITE,
                              c.byteLock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OVERLAPPED at = {};
    if (c.byteLock) {
      ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1 << 20, 0, &at));
    }
    std::optional<Session> session;
    if (c.released) {
      // Released while the program waits for it.
      std::thread release([held] {
        Sleep(500);
        CloseHandle(held);
      });
      session.emplace(folder);
      release.join();
      EXPECT_FALSE(session->MessageBox());
      EXPECT_TRUE(session->Checked(0));
      EXPECT_EQ(session->Text(IDC_ANZPGES), "170 lbs = 77 kg");
    } else {
      session.emplace(folder);
      const MessageBoxContents unreadable = DismissMessageBox(*session);
      EXPECT_EQ(unreadable.text, "Unable to read " + ConfigIn(folder) + ".");
      EXPECT_TRUE(unreadable.icon);
      EXPECT_FALSE(session->Checked(0));
      CloseHandle(held);
    }
  }
}

// A whole save file left where the working folder's Aircraft.cfg is missing marks that folder as
// the aircraft's: it takes the file's place, and the file beside the program is not touched.
TEST(Start, AWholeSaveFileInTheWorkingFolderWinsOverTheFileBesideTheProgram) {
  const std::string programFolder = FreshFolder("beside_program_with_file");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  const std::string beside = ToolSection("pweight2=180\r\n");
  WriteFile(ConfigIn(programFolder), beside);
  const std::string working = FreshFolder("working_with_save_file");
  std::string whole = "[weight_and_balance]\r\n";
  for (int i = 0; i < 16; ++i) whole += "station_load." + std::to_string(i) + "=\"0, 0, 0, 0, S\"\r\n";
  std::string keys;
  for (int n = 1; n <= 16; ++n) keys += "pweight" + std::to_string(n) + "=" + (n == 1 ? "170" : "0") + "\r\n";
  whole += ToolSection(keys);
  WriteFile(ConfigIn(working) + ".paxtrim-save", whole);
  Session session(working, SW_SHOWNORMAL, program);
  EXPECT_FALSE(session.MessageBox());
  EXPECT_TRUE(session.Checked(0));
  EXPECT_FALSE(session.Checked(1));
  MoveNoseAndSave(session);
  EXPECT_THAT(ReadFile(ConfigIn(working)), HasSubstr("pweight13=1"));
  EXPECT_EQ(ReadFile(ConfigIn(programFolder)), beside);
}

// The program kept in the aircraft's folder and started there by another spelling of it: the
// user hears of the one place it looked in, once.
TEST(Start, AProgramInItsWorkingFolderNamesThatFolderOnce) {
  const std::string folder = FreshFolder("program_and_nothing_else");
  const std::string program = folder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  std::string shouted = folder;
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) { return std::toupper(c); });
  Session session(shouted, SW_SHOWNORMAL, program);
  const std::string text = DismissMessageBox(session).text;
  EXPECT_EQ(text.rfind("Unable to find ", 0), 0u) << text;
  EXPECT_THAT(text, Not(HasSubstr(" or ")));
}

// Two windows on one file: the older one's later save would revert the newer one's.
TEST(Start, ASecondStartOnTheSameFileBringsTheFirstWindowForward) {
  const std::string folder = FreshFolder("started_twice");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session first(folder);
  HWND other = OtherWindow();
  PumpMessages();
  ASSERT_TRUE(ClickUntil(other, 100, 75, [&] { return GetForegroundWindow() == other; }));

  // Other spellings of the same folder, and another way to the same file: each second start
  // brings the first window forward and opens none of its own.
  std::string shouted = folder;
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) { return std::toupper(c); });
  wchar_t shortName[MAX_PATH] = L"";
  ASSERT_NE(GetShortPathNameW(WideFromUtf8(folder).c_str(), shortName, MAX_PATH), 0u);
  ASSERT_NE(Utf8FromWide(shortName), folder);
  const std::string linked = folder + "_link";
  ASSERT_TRUE(HostShell("ln -sfn '" + Host(folder) + "' '" + Host(linked) + "'"));
  // A copy of the program in the aircraft's folder, started from a folder without an Aircraft.cfg.
  const std::string copy = folder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(copy).c_str(), FALSE));
  const std::string elsewhere = FreshFolder("started_twice_elsewhere");
  // clang-format off
  const struct {
    const char* how;
    std::string program, directory;
  } routes[] = {
      {"in capitals", ProgramPath(), shouted},
      {"by its short name", ProgramPath(), Utf8FromWide(shortName)},
      {"through \"..\"", ProgramPath(), folder + "\\..\\" + folder.substr(folder.find_last_of('\\') + 1)},
      {"through a link to the folder", ProgramPath(), linked},
      {"beside the program", copy, elsewhere},
  };
  // clang-format on
  for (const auto& route : routes) {
    SCOPED_TRACE(route.how);
    ASSERT_TRUE(ClickUntil(other, 100, 75, [&] { return GetForegroundWindow() == other; }));
    EXPECT_EQ(RunToEnd(route.program, route.directory, 10000), 0);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == first.Window(); }));
    EXPECT_EQ(TopLevelWindows("TMainForm"), std::vector<HWND>{first.Window()});
  }
  DeleteFileW(WideFromUtf8(copy).c_str());

  // Another aircraft's file opens a window of its own.
  Session second(AircraftFolder("started_beside"));
  EXPECT_NE(second.Window(), first.Window());
  EXPECT_EQ(TopLevelWindows("TMainForm").size(), 2u);
}

// The seat's pixels as the screen shows them.
std::vector<COLORREF> SeatPixels(const Session& session, int seat) {
  return session.Pixels(RectInClient(session.Control(Seat(seat))));
}

// The platform's keyboard cues: no mark while the mouse is used, a mark once the keyboard is;
// a user who asked for the cues always sees the mark at once.
TEST(Window, ASeatShowsItsFocusOnceTheKeyboardIsUsed) {
  BOOL cuesBefore = FALSE;
  SystemParametersInfoA(SPI_GETKEYBOARDCUES, 0, &cuesBefore, 0);
  for (const bool cuesAlways : {false, true}) {
    SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(cuesAlways)),
                          SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    Session session(AircraftFolder(cuesAlways ? "focus_mark_always" : "focus_mark"));
    const std::vector<COLORREF> p3 = SeatPixels(session, 2);
    const std::vector<COLORREF> p4 = SeatPixels(session, 3);
    HWND seat3 = session.Control(Seat(2));
    ClickCentre(seat3);
    ASSERT_TRUE(WaitFor([&] { return session.Checked(2); }));
    ClickCentre(seat3);
    ASSERT_TRUE(WaitFor([&] { return !session.Checked(2); }));
    session.Settle();
    ASSERT_EQ(session.Focus(), seat3);
    EXPECT_EQ(SeatPixels(session, 2) != p3, cuesAlways) << "cues always: " << cuesAlways;

    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return session.Focus() == session.Control(Seat(3)); }));
    session.Settle();
    EXPECT_NE(SeatPixels(session, 3), p4) << "no focus mark after Tab";
    EXPECT_EQ(SeatPixels(session, 2), p3) << "the mark stays where the focus left";
    if (!cuesAlways) session.Screenshot("focus_mark");
    PressKeys({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return session.Focus() == seat3; }));
    session.Settle();
    EXPECT_NE(SeatPixels(session, 2), p3);
    EXPECT_EQ(SeatPixels(session, 3), p4);
  }
  SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(cuesBefore)),
                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

std::string Text(BSTR text) {
  std::string narrow = text ? Utf8FromWide(text) : "";
  SysFreeString(text);
  return narrow;
}

struct Described {
  std::string name;
  long role = 0;
  long state = 0;
  std::string value;
};

IAccessible* AccessibleOf(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible))))
    return nullptr;
  return accessible;
}

// What a screen reader learns of a control, through the platform's accessibility interface.
Described Describe(HWND control) {
  Described described;
  IAccessible* accessible = AccessibleOf(control);
  if (!accessible) return described;
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (SUCCEEDED(accessible->get_accName(self, &name))) described.name = Text(name);
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) described.role = role.lVal;
  if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4) described.state = state.lVal;
  BSTR value = nullptr;
  if (SUCCEEDED(accessible->get_accValue(self, &value))) described.value = Text(value);
  accessible->Release();
  return described;
}

bool DoDefaultAction(HWND control) {
  IAccessible* accessible = AccessibleOf(control);
  if (!accessible) return false;
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  const bool done = SUCCEEDED(accessible->accDoDefaultAction(self));
  accessible->Release();
  return done;
}

TEST(Window, SeatsAreNamedCheckBoxesAndSlidersNamedByTheirLabels) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  const std::string folder = FreshFolder("screen_reader");
  WriteFile(ConfigIn(folder), ToolSection("pweight5=170\r\npweight14=25\r\n"));
  Session session(folder);
  // The station names of the seats.
  const char* names[12] = {"Pilot",        "Copilot",      "Passenger 01", "Passenger 02",
                           "Passenger 03", "Passenger 04", "Passenger 05", "Passenger 06",
                           "Passenger 07", "Passenger 08", "Passenger 09", "Passenger 10"};
  for (int s = 0; s < 12; ++s) {
    const Described seat = Describe(session.Control(Seat(s)));
    EXPECT_EQ(seat.name, names[s]) << s;
    EXPECT_EQ(seat.role, ROLE_SYSTEM_CHECKBUTTON) << s;
    EXPECT_EQ((seat.state & STATE_SYSTEM_CHECKED) != 0, s == 4) << s;
    EXPECT_TRUE(seat.state & STATE_SYSTEM_FOCUSABLE) << s;
  }
  // A click changes what it says; its default action clicks it.
  ClickCentre(session.Control(Seat(0)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(0); }));
  const Described pilot = Describe(session.Control(Seat(0)));
  EXPECT_TRUE(pilot.state & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(pilot.state & STATE_SYSTEM_FOCUSED);
  ASSERT_TRUE(DoDefaultAction(session.Control(Seat(4))));
  ASSERT_TRUE(WaitFor([&] { return !session.Checked(4); }));
  EXPECT_FALSE(Describe(session.Control(Seat(4))).state & STATE_SYSTEM_CHECKED);

  for (int b = 0; b < 4; ++b) {
    const Described slider = Describe(session.Control(Slider(b)));
    EXPECT_EQ(slider.name, session.Text(BigLabel(b))) << b;
    EXPECT_EQ(slider.role, ROLE_SYSTEM_SLIDER) << b;
    EXPECT_EQ(slider.value, b == kRear ? "25" : "0") << b;
  }
  EXPECT_EQ(Describe(session.Control(Slider(kRear))).name, "Baggage Area Rear:  25 lbs = 11 kg");
  CoUninitialize();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Windows' known DLLs, which Windows maps from its own folder whatever folder holds the program.
std::vector<std::string> KnownDlls() {
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(PAXTRIM_KNOWN_DLLS_FILE));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') names.push_back(Lower(line));
  }
  return names;
}

// Every name of a DLL that the program loads and that is not a known DLL: those it imports, those
// it loads by name, the one the C run-time's start-up asks for, and those the system loads for its
// window (the visual style; Common Controls 6, which the manifest names). A known DLL is never
// taken from the program's folder, and under Wine a planted one would be.
std::vector<std::string> PlantableDlls(const std::string& program) {
  std::vector<std::string> names = ImportedDlls(program);
  for (const wchar_t* name : window::kSystemLibraryNames) names.push_back(Utf8FromWide(name));
  names.insert(names.end(), {"libgcc_s_dw2-1.dll", "uxtheme.dll", "comctl32.dll"});
  const std::vector<std::string> known = KnownDlls();
  std::vector<std::string> plantable;
  for (const std::string& name : names) {
    const std::string lower = Lower(name);
    if (std::find(known.begin(), known.end(), lower) == known.end() &&
        std::find(plantable.begin(), plantable.end(), lower) == plantable.end())
      plantable.push_back(lower);
  }
  return plantable;
}

// Under Wine, the order Windows gives these names (a DLL in the program's folder before the
// system's own) for paxtrim.exe while it lives: Wine reads it from the registry at every start.
class NativeFirst {
 public:
  explicit NativeFirst(const std::vector<std::string>& dlls) {
    set_ = RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key_, nullptr) ==
           ERROR_SUCCESS;
    for (const std::string& dll : dlls) {
      const char order[] = "native,builtin";
      set_ = set_ && RegSetValueExA(key_, dll.substr(0, dll.rfind(".dll")).c_str(), 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(order), sizeof order) == ERROR_SUCCESS;
    }
  }
  ~NativeFirst() {
    RegCloseKey(key_);
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kProgramKey);
  }
  NativeFirst(const NativeFirst&) = delete;
  NativeFirst& operator=(const NativeFirst&) = delete;
  bool Set() const { return set_; }

 private:
  static constexpr char kProgramKey[] = "Software\\Wine\\AppDefaults\\paxtrim.exe";
  static constexpr char kKey[] = "Software\\Wine\\AppDefaults\\paxtrim.exe\\DllOverrides";
  HKEY key_ = nullptr;
  bool set_ = false;
};

// Many simulator installs live in folders every user and add-on installer can write: a DLL dropped
// beside the program, or in the folder it starts in, under a name it loads, must never run in it.
// Each planted copy writes down where it was loaded, in planted_loads.txt beside itself.
TEST(Start, RunsNoDllPlantedBesideItOrInTheFolderItStartsIn) {
  const std::string programFolder = FreshFolder("planted_beside_program");
  const std::string program = programFolder + "\\paxtrim.exe";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(ProgramPath()).c_str(), WideFromUtf8(program).c_str(), FALSE));
  const std::string folder = AircraftFolder("planted_in_start_folder");
  const std::vector<std::string> dlls = PlantableDlls(program);
  ASSERT_THAT(dlls, ::testing::Contains("oleacc.dll"));
  for (const std::string& into : {programFolder, folder}) {
    for (const std::string& dll : dlls) {
      ASSERT_TRUE(CopyFileW(WideFromUtf8(FolderOf(ProgramPath()) + "\\planted.dll").c_str(),
                            WideFromUtf8(into + "\\" + dll).c_str(), FALSE))
          << dll;
    }
  }
  {
    const NativeFirst nativeFirst(dlls);
    ASSERT_TRUE(nativeFirst.Set());
    Session session(folder, SW_SHOWNORMAL, program);
    // A screen reader's first question, which loads the accessibility libraries.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    const Described pilot = Describe(session.Control(Seat(0)));
    CoUninitialize();
    EXPECT_EQ(pilot.name, "Pilot");
    EXPECT_EQ(pilot.role, ROLE_SYSTEM_CHECKBUTTON);
    char windows[MAX_PATH];
    const std::string system = Lower(std::string(windows, GetWindowsDirectoryA(windows, MAX_PATH))) + "\\";
    for (const std::string& module : session.Modules()) {
      EXPECT_TRUE(Lower(module) == Lower(program) || Lower(module).rfind(system, 0) == 0) << module;
    }
    PressKey(VK_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));
    PressKey(VK_RETURN);
    ConfirmFinish(session);
  }
  EXPECT_THAT(ReadFile(ConfigIn(folder)), HasSubstr("pweight13=1"));
  for (const std::string& from : {programFolder, folder}) {
    EXPECT_EQ(ReadFile(from + "\\planted_loads.txt"), "") << "planted in " << from;
  }
}

TEST(Window, TheWheelOverASliderMovesItAsTheArrowsDo) {
  Session session(AircraftFolder("wheel"));
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  const int step = static_cast<int>(lines);
  HWND rear = session.Control(Slider(kRear));
  RECT rect;
  GetClientRect(rear, &rect);
  POINT over = {rect.right / 2, rect.bottom / 2};
  ClientToScreen(rear, &over);
  MoveMouse(over);
  // The focus stays on the nose slider: the one under the pointer moves.
  TurnWheel(2);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 2 * step; }));
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear:  " + std::to_string(2 * step) +
                                               " lbs = " + std::to_string(2 * step * 200 / 441) + " kg");
  EXPECT_EQ(session.Text(SmallLabel(kRear)), std::to_string(2 * step) + " lbs");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW),
            "TOTAL WEIGHT:  " + std::to_string(2 * step) + " LBS = " + std::to_string(2 * step * 200 / 441) + " KG");
  EXPECT_EQ(session.SliderPosition(kNose), 0);
  TurnWheel(-5);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 0; }));
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear:  0 lbs = 0 kg");

  // Over a seat it moves nothing.
  RECT seat;
  GetWindowRect(session.Control(Seat(0)), &seat);
  MoveMouse({(seat.left + seat.right) / 2, (seat.top + seat.bottom) / 2});
  TurnWheel(1);
  session.Settle();
  for (int b = 0; b < 4; ++b) EXPECT_EQ(session.SliderPosition(b), 0) << b;
  EXPECT_FALSE(session.Checked(0));
}

// Needs a user whom the file system refuses: as root, Wine writes read-only files anyway.
TEST(ReadOnly, FailedSaveShowsTheErrorAndKeepsTheWindowThenSavesOnceWritable) {
  const std::string folder = FreshFolder("read_only");
  const std::string path = ConfigIn(folder);
  const std::string original = ToolSection("pweight1=170\r\n");
  WriteFile(path, original);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  Session session(folder);
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) == 1; }));

  PressKey(VK_RETURN);
  HWND box = session.WaitForMessageBox();
  ASSERT_TRUE(box);
  const MessageBoxContents error = ReadMessageBox(box);
  EXPECT_EQ(error.caption, kTitle);
  EXPECT_EQ(error.text, "Unable to write to " + path + ".");
  EXPECT_EQ(error.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(error.icon);
  session.Screenshot("read_only_window_behind_error");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !session.MessageBox(); }));
  session.Settle();
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  1 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");

  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  EXPECT_THAT(ReadFile(path), HasSubstr("pweight13=1"));
  EXPECT_THAT(ReadFile(path), HasSubstr("pweight1=170"));
}

// Blanks inside quotes stay in the value, and a number followed by blanks is no number.
TEST(Window, AQuotedWeightWithBlanksAfterItReadsAsZero) {
  const std::string folder = FreshFolder("quoted_blanks");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=\"  170\"\r\npweight4=\"  160  \"\r\npweight6=  165  \r\n"));
  char value[64];
  GetPrivateProfileStringA("ORVEX Weight Tool", "pweight4", "", value, sizeof value, ConfigIn(folder).c_str());
  ASSERT_STREQ(value, "  160  ");  // what the platform's reader hands over
  Session session(folder);
  EXPECT_TRUE(session.Checked(0));
  EXPECT_FALSE(session.Checked(3));
  EXPECT_TRUE(session.Checked(5));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "335 lbs = 151 kg");
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("pweight4=0\r\n"));
  EXPECT_THAT(saved, HasSubstr("pweight6=165\r\n"));
}

// The window at the display's scale (the prefix's LogPixels, given in PAXTRIM_TEST_DPI): every place and size
// of the 96-dpi layout scaled as MulDiv rounds, the labels sized to their text in the font of that scale.
int TestDpi() {
  const char* dpi = std::getenv("PAXTRIM_TEST_DPI");
  return dpi && *dpi ? std::atoi(dpi) : 96;
}

// A folder of this run's own: the runs at every scale, and at one scale on screens of other
// sizes, go at the same time.
std::string ScaledFolder(const std::string& name) {
  std::string run = name + "_" + std::to_string(TestDpi());
  for (const char* setting : {"XVFB_SCREEN", "PAXTRIM_TEST_RESERVED"}) {
    const char* value = std::getenv(setting);
    if (value && *value) run += std::string("_") + value;
  }
  return AircraftFolder(run);
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// The width of text in "MS Sans Serif" 8 point at 96 dpi, the layout's own font.
int LayoutTextWidth(const std::string& text) {
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, layout::kFontFace);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return extent.cx;
}

void ExpectLaidOutAt(const Session& session, int dpi) {
  auto at = [dpi](int length) { return MulDiv(length, dpi, 96); };
  RECT client;
  GetClientRect(session.Window(), &client);
  EXPECT_EQ(client.right, at(layout::kClientSize.width));
  EXPECT_EQ(client.bottom, at(layout::kClientSize.height));
  for (const layout::Place& place : layout::kPlaces) {
    // A mark goes where the balance puts it.
    if (place.kind == layout::Kind::kPanel || place.kind == layout::Kind::kPicture || place.kind == layout::Kind::kMark)
      continue;
    const RECT rect = RectInClient(session.Control(place.id));
    EXPECT_EQ(rect.left, at(layout::InClient(place).x)) << place.name;
    EXPECT_EQ(rect.top, at(layout::InClient(place).y)) << place.name;
    if (place.size.width) {
      EXPECT_EQ(rect.right - rect.left, at(place.size.width)) << place.name;
      EXPECT_EQ(rect.bottom - rect.top, at(place.size.height)) << place.name;
    } else {
      // Sized to the text in 8 point at this scale, whatever the face.
      EXPECT_GE(rect.bottom - rect.top, MulDiv(layout::kFontPoints, dpi, 72)) << place.name;
      const int width = at(LayoutTextWidth(session.Text(place.id)));
      EXPECT_GT(rect.right - rect.left, width * 3 / 4) << place.name;
      EXPECT_LT(rect.right - rect.left, width * 4 / 3 + at(2)) << place.name;
    }
  }

  // No text cut off: each label within what holds it, clear of its slider and of the button.
  const layout::Point cabinAt = layout::InClient(layout::Named("BG"));
  const RECT cabin = {at(cabinAt.x), at(cabinAt.y), at(cabinAt.x) + at(layout::kCabinSize.width),
                      at(cabinAt.y) + at(layout::kCabinSize.height)};
  for (int id : {IDC_ANZPGES, SmallLabel(0), SmallLabel(1), SmallLabel(2), SmallLabel(3)}) {
    EXPECT_TRUE(Inside(RectInClient(session.Control(id)), cabin))
        << id << " " << Describe(RectInClient(session.Control(id)));
  }
  for (int b = 0; b < 4; ++b) {
    const RECT label = RectInClient(session.Control(BigLabel(b)));
    const RECT box = RectInClient(session.Control(b < 2 ? IDC_GROUPBOX1 : IDC_GROUPBOX2));
    const RECT slider = RectInClient(session.Control(Slider(b)));
    EXPECT_TRUE(Inside(label, box)) << b << " " << Describe(label) << " in " << Describe(box);
    EXPECT_LE(label.bottom, slider.top) << b;
  }
  const RECT total = RectInClient(session.Control(IDC_ANZTOTALW));
  EXPECT_LE(total.right, RectInClient(session.Control(IDC_BUTTON2)).left);
  EXPECT_LE(total.bottom, client.bottom);
  // The balance's figures in their box, the left column's clear of the right's, the marks on the
  // cabin whole.
  const RECT balance = RectInClient(session.Control(IDC_GROUPBOX3));
  EXPECT_LE(balance.bottom, client.bottom);
  for (int i = 0; i < 4; ++i) {
    const RECT figure = RectInClient(session.Control(IDC_BALANCE_FIRST + i));
    EXPECT_TRUE(Inside(figure, balance)) << session.Text(IDC_BALANCE_FIRST + i) << " " << Describe(figure);
  }
  for (int left : {0, 3}) {
    for (int right : {1, 2}) {
      EXPECT_LT(RectInClient(session.Control(IDC_BALANCE_FIRST + left)).right,
                RectInClient(session.Control(IDC_BALANCE_FIRST + right)).left)
          << session.Text(IDC_BALANCE_FIRST + left);
    }
  }
  for (int id : {IDC_CG_MARK, IDC_EMPTY_CG_MARK}) {
    if (IsWindowVisible(session.Control(id))) {
      EXPECT_TRUE(Inside(RectInClient(session.Control(id)), cabin)) << id;
    }
  }
}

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
