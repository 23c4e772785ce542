// paxtrim.exe under a user's hands: mouse clicks and key presses, read back from its windows
// and from the Aircraft.cfg it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "form_texts.h"
#include "resource_ids.h"
#include "form_layout.h"
#include "test_folder.h"
#include "wide_text.h"
#include "window_driver.h"
#include "window_checks.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;

// Starts on a folder whose loads are all zero and checks the window from its frame down to each
// control, then makes the smallest possible change, one pound in the nose, and follows it into the
// saved file. The texts come from the same tables the layout uses, so a zero load has to leave the
// layout captions as they are.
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
  // The window can be minimised and closed but not resized, so the client size checked above holds
  // for as long as the program runs.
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
    // Panels and pictures are passed over before any control is looked up for them.
    if (place.kind == layout::Kind::kPanel || place.kind == layout::Kind::kPicture) continue;
    HWND control = session.Control(place.id);
    const POINT at = PositionInClient(control);
    EXPECT_EQ(at.x, layout::InClient(place).x) << place.name;
    EXPECT_EQ(at.y, layout::InClient(place).y) << place.name;
    // Labels and the other kinds are checked by position only. A label's rectangle follows its
    // text, as the cabin label test below shows, so its layout size need not hold.
    if (place.kind != layout::Kind::kSeatToggle && place.kind != layout::Kind::kSlider) continue;
    RECT rect;
    GetClientRect(control, &rect);
    EXPECT_EQ(rect.right, place.size.width) << place.name;
    EXPECT_EQ(rect.bottom, place.size.height) << place.name;
  }

  // The manifest's Common Controls 6 draw the standard controls; nothing else loads them.
  const std::vector<std::string> modules = session.Modules();
  // The path is taken by value so that it can be lowered for the comparison. Both parts must be in
  // the one path: a comctl32.dll loaded from the system folder has the second but not the
  // side-by-side folder of version 6.
  EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [](std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos &&
           path.find("comctl32.dll") != std::string::npos;
  }));
  for (int b = 0; b < 4; ++b) EXPECT_EQ(ClassName(session.Control(Slider(b))), "ScrollBar");
  session.Screenshot("fresh_start");

  // The key goes to whichever control has the focus, so this relies on the nose slider having it
  // from the start, as checked above. Once the big label has changed, the small label and the
  // total are read without another wait.
  PressKey(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kNose)) == "Baggage Area Nose:  1 lbs = 0 kg"; }));
  EXPECT_EQ(session.Text(SmallLabel(kNose)), "1 lbs");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  1 LBS = 0 KG");
  PressKey(VK_RETURN);
  ConfirmFinish(session);

  // Stations count from 0 and the pweight keys from 1: the nose is station_load.12 and pweight13,
  // the pilot station_load.0 and pweight1. Only the first number in a station's quotes is the
  // weight.
  const std::string saved = ReadFile(ConfigIn(folder));
  EXPECT_THAT(saved, HasSubstr("[weight_and_balance]"));
  EXPECT_THAT(saved, HasSubstr("station_load.12=\"1,  11.09,   0.0, -0.82, Baggage area nose\""));
  EXPECT_THAT(saved, HasSubstr("station_load.0=\"0,   6.15, -1.14, -0.16, Pilot\""));
  EXPECT_THAT(saved, HasSubstr("[ORVEX Weight Tool]"));
  EXPECT_THAT(saved, HasSubstr("pweight13=1"));
}

// Stored weights that a slider cannot show are the point here. 500 is cut to the slider's end at
// 400, while -5 shows as 0 on its slider and label but still counts in the total: 170 + 400 - 5 =
// 565 lbs, and 565 * 200 / 441 = 256 kg in whole numbers.
TEST(Window, ShowsTheStoredStateAndFollowsTheTabOrder) {
  const std::string folder = FreshFolder("stored_state");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\npweight13=500\r\npweight14=0\r\npweight15=-5\r\n"));
  Session session(folder);

  EXPECT_TRUE(session.Checked(0));
  for (int s = 1; s < 12; ++s) EXPECT_FALSE(session.Checked(s)) << s;
  EXPECT_EQ(session.SliderPosition(kNose), 400);
  EXPECT_EQ(session.Text(BigLabel(kNose)), "Baggage Area Nose:  400 lbs = 181 kg");
  EXPECT_EQ(session.Text(SmallLabel(kNose)), "400 lbs");
  // A stored 0 leaves the rear slider where it was, so its label keeps the layout caption with the
  // blank before the colon. A label the program has rewritten has no such blank.
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear :  0 lbs = 0 kg");
  EXPECT_EQ(session.SliderPosition(kLeftWing), 0);
  EXPECT_EQ(session.Text(BigLabel(kLeftWing)), "Baggage Area L Wing:  0 lbs = 0 kg");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  565 LBS = 256 KG");
  session.Screenshot("stored_state");

  // The expected order is the four sliders, the save button, then the twelve seats, 17 stops in
  // all. The loop runs up to and including 17, where the index wraps to 0, so the last Tab has to
  // lead from the last seat back to the nose slider.
  std::vector<HWND> order;
  for (int b = 0; b < 4; ++b) order.push_back(session.Control(Slider(b)));
  order.push_back(session.Control(IDC_BUTTON2));
  for (int s = 0; s < 12; ++s) order.push_back(session.Control(Seat(s)));
  ASSERT_EQ(session.Focus(), order[0]);
  for (std::size_t i = 1; i <= order.size(); ++i) {
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return session.Focus() == order[i % order.size()]; })) << "tab " << i;
  }
  // One step back from the nose slider has to wrap the other way, to p12. The Space further down
  // depends on the focus being left there.
  PressKeys({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(WaitFor([&] { return session.Focus() == order.back(); }));

  PressKey(VK_ESCAPE);
  // Nothing is expected to happen on Escape, so there is no change to wait for. The program is
  // given time to act before the checks look for an exit or a message box.
  session.Settle();
  EXPECT_TRUE(session.Running());
  EXPECT_FALSE(session.MessageBox());

  // Space on the focused p12 seats a passenger: 170 plus 150..199.
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitFor([&] { return session.Checked(11); }));
  // The weight of a new passenger differs from run to run, so only its range can be checked. The
  // sum is kept, because the saved pweight12 must be exactly what the window showed less the
  // stored 170.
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
  // The file gets the weight as cut to the slider's range, 400 and not the 500 it held, whereas
  // the -5 below is written back as it was read.
  EXPECT_THAT(saved, HasSubstr("pweight13=400"));
  EXPECT_THAT(saved, HasSubstr("pweight15=-5"));
  EXPECT_THAT(saved, HasSubstr("pweight12=" + std::to_string(passengers - 170)));
}

// The copilot's stored 180 lbs stay put throughout, so each sum below is 180 plus whatever the
// clicks added. In kilograms that is 180 * 200 / 441 = 81, with the fraction dropped.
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
  // The new passenger's weight is worked out from the sum shown, and the total line is then
  // checked against that same number. Baggage is zero here, so total and passengers must agree.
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
  // The second click may arrive as a double click message instead of a button press, and it has to
  // flip the seat all the same. The seat is empty before and after, so waiting for it to be empty
  // would succeed at once; the window is left to settle instead.
  ClickCentre(p6);
  ClickCentre(p6);
  session.Settle();
  EXPECT_FALSE(session.Checked(5));
  EXPECT_EQ(session.Text(IDC_ANZPGES), "180 lbs = 81 kg");

  // Clicks are handled in the order they are made, so once the last seat, index 9, is taken the
  // three before it have been dealt with too.
  for (int s : {0, 3, 4, 9}) ClickCentre(session.Control(Seat(s)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(9); }));
  session.Screenshot("seats_taken");

  // Four seats now hold passengers that were never saved. Closing must ask nothing and leave the
  // file equal to the original, byte for byte.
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

  // The count is that of the repeats after the first key-down, so 3 makes four key-downs. Flipping
  // at each would bring the empty seat back to empty, where one flip leaves it taken.
  HoldKey(VK_SPACE, 3);
  session.Settle();
  EXPECT_TRUE(session.Checked(0));
  const int seated = PassengerPounds(session.Text(IDC_ANZPGES));
  EXPECT_GE(seated, 150);
  EXPECT_LE(seated, 199);

  // Five key-downs this time, from a seat that is now taken: one flip empties it. Had every
  // key-down flipped, the four before would have left it empty and these five would leave it
  // taken.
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
  // The arrows at both ends are as wide as the bar is high, so the height gives the distance from
  // either end to the track. The clicks below are placed by it.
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
  // Back at 0 the label reads "Rear:" without the blank, unlike the untouched layout caption. That
  // tells a label rewritten at zero from one that was never written.
  PressKey(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return session.Text(BigLabel(kRear)) == "Baggage Area Rear:  0 lbs = 0 kg"; }));
  EXPECT_EQ(session.Text(IDC_ANZTOTALW), "TOTAL WEIGHT:  0 LBS = 0 KG");

  // Drag the left wing thumb: the labels and the sums follow while the button is held.
  HWND wing = session.Control(Slider(kLeftWing));
  // At position 0 the thumb lies against the left arrow, so its centre is one arrow plus half a
  // thumb from the left edge. A press beside it would hit the track or the arrow and start no
  // drag.
  const int thumb = arrow + GetSystemMetrics(SM_CXHTHUMB) / 2;
  POINT at = {thumb, middle};
  ClientToScreen(wing, &at);
  MoveMouse(at);
  MouseButton(true);
  std::vector<std::string> seen;
  // Six moves of 15 pixels carry the thumb 90 pixels. Each new label text is kept once, and at
  // least five different ones must turn up, so a label that changed only when the button is let go
  // would fail.
  for (int step = 1; step <= 6; ++step) {
    MoveMouse({at.x + 15 * step, at.y});
    session.Settle();
    const std::string label = session.Text(BigLabel(kLeftWing));
    if (seen.empty() || seen.back() != label) seen.push_back(label);
    const std::string small = session.Text(SmallLabel(kLeftWing));
    // The number is read from the front of a text such as "25 lbs". The rear slider is back at 0
    // and no seat is taken, so this one weight must make up the whole total at every step of the
    // drag.
    const int pounds = std::atoi(small.c_str());
    EXPECT_EQ(session.Text(IDC_ANZTOTALW),
              "TOTAL WEIGHT:  " + std::to_string(pounds) + " LBS = " + std::to_string(pounds * 200 / 441) + " KG");
  }
  session.Screenshot("thumb_drag");
  MouseButton(false);
  session.Settle();
  EXPECT_GE(seen.size(), 5u);
  // Letting go must leave the thumb where it was dragged to and not send it back to 0.
  const int position = session.SliderPosition(kLeftWing);
  EXPECT_GT(position, 0);
  EXPECT_EQ(session.Text(SmallLabel(kLeftWing)), std::to_string(position) + " lbs");
  EXPECT_EQ(session.Text(IDC_ANZPGES), "0 lbs = 0 kg");
}

TEST(Window, LabelsOnTheCabinRedrawCleanlyWhenTheirTextShrinks) {
  const std::string folder = AircraftFolder("label_redraw");
  Session session(folder);
  HWND nose = session.Control(SmallLabel(kNose));
  PressKey(VK_END);
  ASSERT_TRUE(WaitFor([&] { return session.Text(SmallLabel(kNose)) == "400 lbs"; }));
  // The text can change before the new picture is on the screen, so the window settles before
  // rectangles and pixels are read.
  session.Settle();
  const RECT wide = RectInClient(nose);
  PressKey(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return session.Text(SmallLabel(kNose)) == "0 lbs"; }));
  session.Settle();
  const RECT narrow = RectInClient(nose);
  // The label has to keep its left edge and give up space on the right. Without a narrower
  // rectangle there would be no uncovered strip to compare.
  ASSERT_EQ(narrow.left, wide.left);
  ASSERT_LT(narrow.right, wide.right);

  // Where "400 lbs" ended, the cabin picture shows again.
  const RECT uncovered = {narrow.right, wide.top, wide.right, wide.bottom};
  const paxtrim::Picture cabin = session.Picture(IDB_CABIN);
  // Screen and picture are compared pixel for pixel, which needs the cabin picture to be drawn at
  // its own size.
  ASSERT_EQ(cabin.width, layout::kCabinSize.width);
  RECT inCabin = uncovered;
  // The strip is in client coordinates. Taking away the origin of "BG" turns it into coordinates
  // inside the picture, so that both sides cover the same pixels.
  OffsetRect(&inCabin, -layout::InClient(layout::Named("BG")).x, -layout::InClient(layout::Named("BG")).y);
  EXPECT_EQ(session.Pixels(uncovered), PicturePixels(cabin, inCabin));
  // And the label's own text is drawn in white.
  const std::vector<COLORREF> label = session.Pixels(narrow);
  EXPECT_NE(std::find(label.begin(), label.end(), RGB(255, 255, 255)), label.end());
}

TEST(Window, SwitchingAwayAndBackKeepsChangesAndReadsNothing) {
  const std::string folder = FreshFolder("switch_away");
  WriteFile(ConfigIn(folder), ToolSection("pweight1=170\r\n"));
  Session session(folder);
  HWND other = OtherWindow();
  PumpMessages();

  ClickCentre(session.Control(Seat(1)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(1); }));
  // The second seat's passenger weighs a different amount each run. The text is kept as it stands,
  // so that a weight drawn anew on coming back would show up later.
  const std::string passengers = session.Text(IDC_ANZPGES);
  HWND nose = session.Control(Slider(kNose));
  ClickCentre(nose);  // the track right of the thumb
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kNose) >= 1; }));
  // On a loaded machine the track click may repeat before the button is seen up: take the state
  // once the slider has come to rest.
  session.Settle();
  const int nosePosition = session.SliderPosition(kNose);
  const std::string total = session.Text(IDC_ANZTOTALW);
  // The file is changed behind the program's back so that reading it again could not go unnoticed:
  // the first seat would empty and the third would be taken.
  WriteFile(ConfigIn(folder), ToolSection("pweight1=0\r\npweight3=190\r\n"));

  // The program must really lose the foreground, or coming back to it would prove nothing.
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
  // Caption buttons are counted from the right: 0 is the close box, 1 the maximise box and 2 the
  // minimise box.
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

  // Nothing was changed, yet Enter saves all the same. The station line checked below must then
  // carry the stored 170, which shows that both reading and writing reached the folder.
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
  // While the window has not been shown the file is not read, so the labels still hold their
  // layout captions.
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
  // The point lies in the middle of the caption, a few pixels below the frame, where a double
  // click would maximise a window that allowed it.
  DoubleClickScreen({(before.left + before.right) / 2, before.top + GetSystemMetrics(SM_CYFIXEDFRAME) + 4});
  session.Settle();
  MoveMouse(CaptionButton(session.Window(), 1));
  MouseButton(true);
  MouseButton(false);
  session.Settle();
  PostMessageA(session.Window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  session.Settle();
  // The last pixel column inside the window's right edge is its border. The drag from there goes
  // 61 pixels outwards, enough to show in the width if the border could be pulled.
  MoveMouse({before.right - 1, (before.top + before.bottom) / 2});
  MouseButton(true);
  MoveMouse({before.right + 60, (before.top + before.bottom) / 2});
  MouseButton(false);
  session.Settle();
  RECT after;
  GetWindowRect(session.Window(), &after);
  EXPECT_FALSE(IsZoomed(session.Window()));
  // Width and height are compared, not the corners, since only the size has to stay.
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
  // The file now says 0 for the pilot, so a second read on restoring would empty the seat and turn
  // the 170 lbs into 0.
  WriteFile(ConfigIn(folder), ToolSection("pweight1=0\r\n"));
  PostMessageA(session.Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(session.Window()); }));
  session.Settle();
  EXPECT_EQ(session.Text(IDC_ANZPGES), "170 lbs = 77 kg");
}

TEST(Window, StartedAtADriveRootUsesTheFileThere) {
  const char* drive = std::getenv("PAXTRIM_TEST_DRIVE");  // a drive letter mapped to an empty folder
  if (!drive || !*drive) GTEST_SKIP() << "PAXTRIM_TEST_DRIVE is not set";
  // The root already ends in a backslash, so the file's name is joined to it directly.
  const std::string root = std::string(drive) + "\\";
  // The drive is not emptied for each run, so a file left by an earlier one is removed first.
  DeleteFileA((root + "Aircraft.cfg").c_str());
  WriteFile(root + "Aircraft.cfg", ToolSection("pweight16=33\r\n"));
  Session session(root);
  // 33 * 200 / 441 is 14.96, shown as 14: kilograms are cut off, not rounded.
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
  // The click seated a pilot of 150 to 199 lbs, so the key must not be 0. The equals sign right
  // after the 1 keeps pweight10 to pweight16 from matching.
  EXPECT_THAT(saved, Not(HasSubstr("pweight1=0")));
}

// The seat's pixels as the screen shows them.
std::vector<COLORREF> SeatPixels(const Session& session, int seat) {
  return session.Pixels(RectInClient(session.Control(Seat(seat))));
}

// The platform's keyboard cues: no mark while the mouse is used, a mark once the keyboard is;
// a user who asked for the cues always sees the mark at once.
TEST(Window, ASeatShowsItsFocusOnceTheKeyboardIsUsed) {
  // The setting belongs to the user's session and not to the program, so its value is read before
  // the loop changes it and is put back after the loop.
  BOOL cuesBefore = FALSE;
  SystemParametersInfoA(SPI_GETKEYBOARDCUES, 0, &cuesBefore, 0);
  for (const bool cuesAlways : {false, true}) {
    // For this setting the system takes the value itself in the pointer argument, not the address
    // of one, hence the casts. It is set before the program starts, so the window opens under it.
    SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(cuesAlways)),
                          SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    Session session(AircraftFolder(cuesAlways ? "focus_mark_always" : "focus_mark"));
    // Both seats are pictured while empty and with the focus still on a slider. Every later
    // picture is compared with these.
    const std::vector<COLORREF> p3 = SeatPixels(session, 2);
    const std::vector<COLORREF> p4 = SeatPixels(session, 3);
    HWND seat3 = session.Control(Seat(2));
    ClickCentre(seat3);
    ASSERT_TRUE(WaitFor([&] { return session.Checked(2); }));
    // The second click empties the seat again. A taken seat looks different from an empty one, and
    // the comparison must be left with the focus mark as the only possible difference.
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
    // Going back by keyboard to the seat that showed no mark under the mouse has to show one now,
    // and the seat just left has to lose its own.
    PressKeys({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return session.Focus() == seat3; }));
    session.Settle();
    EXPECT_NE(SeatPixels(session, 2), p3);
    EXPECT_EQ(SeatPixels(session, 3), p4);
  }
  SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(cuesBefore)),
                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

TEST(Window, SeatsAreNamedCheckBoxesAndSlidersNamedByTheirLabels) {
  // The accessibility calls go through COM, which has to be started on this thread before the
  // first Describe.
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
    // The stored pweight5 is seat index 4, the one seat that may report itself as checked at the
    // start.
    EXPECT_EQ((seat.state & STATE_SYSTEM_CHECKED) != 0, s == 4) << s;
    EXPECT_TRUE(seat.state & STATE_SYSTEM_FOCUSABLE) << s;
  }
  // A click changes what it says; its default action clicks it.
  ClickCentre(session.Control(Seat(0)));
  ASSERT_TRUE(WaitFor([&] { return session.Checked(0); }));
  const Described pilot = Describe(session.Control(Seat(0)));
  EXPECT_TRUE(pilot.state & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(pilot.state & STATE_SYSTEM_FOCUSED);
  // The seat is taken, so its default action must empty it, just as a click would.
  ASSERT_TRUE(DoDefaultAction(session.Control(Seat(4))));
  ASSERT_TRUE(WaitFor([&] { return !session.Checked(4); }));
  EXPECT_FALSE(Describe(session.Control(Seat(4))).state & STATE_SYSTEM_CHECKED);

  for (int b = 0; b < 4; ++b) {
    const Described slider = Describe(session.Control(Slider(b)));
    // The slider's name is the current text of its big label, weight included, so it has to change
    // along with the label. The value is the bare number of pounds.
    EXPECT_EQ(slider.name, session.Text(BigLabel(b))) << b;
    EXPECT_EQ(slider.role, ROLE_SYSTEM_SLIDER) << b;
    EXPECT_EQ(slider.value, b == kRear ? "25" : "0") << b;
  }
  EXPECT_EQ(Describe(session.Control(Slider(kRear))).name, "Baggage Area Rear:  25 lbs = 11 kg");
  CoUninitialize();
}

TEST(Window, TheWheelOverASliderMovesItAsTheArrowsDo) {
  Session session(AircraftFolder("wheel"));
  // One notch moves the slider by the user's own number of lines, so the expected positions are
  // worked out from that setting. With 3 lines, two notches give 6 lbs and 6 * 200 / 441 = 2 kg.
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
  // Five notches back are more than the two that went up, so the slider has to stop at 0 and not
  // run below it.
  TurnWheel(-5);
  ASSERT_TRUE(WaitFor([&] { return session.SliderPosition(kRear) == 0; }));
  EXPECT_EQ(session.Text(BigLabel(kRear)), "Baggage Area Rear:  0 lbs = 0 kg");

  // Over a seat it moves nothing.
  RECT seat;
  GetWindowRect(session.Control(Seat(0)), &seat);
  MoveMouse({(seat.left + seat.right) / 2, (seat.top + seat.bottom) / 2});
  // The notch goes upwards on purpose: with all the sliders at 0, a turn the other way could move
  // nothing even if it reached one.
  TurnWheel(1);
  session.Settle();
  for (int b = 0; b < 4; ++b) EXPECT_EQ(session.SliderPosition(b), 0) << b;
  EXPECT_FALSE(session.Checked(0));
}

// Blanks inside quotes stay in the value, and a number followed by blanks is no number.
TEST(Window, AQuotedWeightWithBlanksAfterItReadsAsZero) {
  const std::string folder = FreshFolder("quoted_blanks");
  // Three spellings of a weight: blanks before the number inside quotes, blanks on both sides
  // inside quotes, and blanks on both sides without quotes.
  WriteFile(ConfigIn(folder), ToolSection("pweight1=\"  170\"\r\npweight4=\"  160  \"\r\npweight6=  165  \r\n"));
  char value[64];
  // The platform's own reader is asked first, to make sure that it takes off the quotes but leaves
  // the blanks. Otherwise the program would never meet the value this case is about.
  GetPrivateProfileStringA("ORVEX Weight Tool", "pweight4", "", value, sizeof value, ConfigIn(folder).c_str());
  ASSERT_STREQ(value, "  160  ");  // what the platform's reader hands over
  Session session(folder);
  EXPECT_TRUE(session.Checked(0));
  EXPECT_FALSE(session.Checked(3));
  EXPECT_TRUE(session.Checked(5));
  // 170 + 165 = 335, so the quoted 160 is left out, and 335 * 200 / 441 = 151. Blanks before a
  // number do no harm; those after it count only where quotes preserve them.
  EXPECT_EQ(session.Text(IDC_ANZPGES), "335 lbs = 151 kg");
  PressKey(VK_RETURN);
  ConfirmFinish(session);
  const std::string saved = ReadFile(ConfigIn(folder));
  // Saving writes the weight as it was understood, so the quoted text is replaced by a plain 0.
  // The line end in the pattern makes sure that nothing follows the digit.
  EXPECT_THAT(saved, HasSubstr("pweight4=0\r\n"));
  EXPECT_THAT(saved, HasSubstr("pweight6=165\r\n"));
}

}  // namespace
}  // namespace paxtrim::window_test
