// The layout table against the window's design, every place in client coordinates as the design
// has it: the window tests read the table, so a slip in it (a parent, an offset) shows only here.
#include "form_layout.h"

#include <gtest/gtest.h>

#include "cabin_scale.h"

#include <string>

namespace paxtrim::layout {
namespace {

struct Drawn {
  const char* name;
  Point at;  // in the client area
  Size size;
};

// clang-format off
constexpr Drawn kDrawn[] = {
    {"overheadpanel", {0, 0}, {500, 73}},   {"Image1", {0, 0}, {500, 73}},
    {"centerpanel", {0, 73}, {500, 207}},   {"BG", {1, 74}, {498, 203}},
    {"mainpanel", {0, 280}, {500, 158}},    {"anzNose", {24, 169}, kSizedToText},
    {"anzRear", {328, 169}, kSizedToText},  {"anzRwing", {152, 121}, kSizedToText},
    {"anzLwing", {152, 217}, kSizedToText}, {"anzPges", {152, 169}, kSizedToText},
    {"p1", {85, 177}, {30, 23}},            {"p2", {85, 148}, {30, 23}},
    {"p3", {124, 179}, {30, 23}},           {"p4", {124, 145}, {30, 23}},
    {"p5", {164, 180}, {30, 23}},           {"p6", {164, 144}, {30, 23}},
    {"p7", {194, 179}, {30, 23}},           {"p8", {194, 145}, {30, 23}},
    {"p9", {226, 178}, {30, 23}},           {"p10", {227, 146}, {30, 23}},
    {"p11", {258, 178}, {30, 23}},          {"p12", {258, 147}, {30, 23}},
    {"GroupBox1", {8, 288}, {233, 97}},     {"Label3", {16, 304}, kSizedToText},
    {"vbNose", {16, 320}, {217, 16}},       {"Label2", {16, 344}, kSizedToText},
    {"vbRear", {16, 360}, {217, 16}},       {"GroupBox2", {256, 288}, {233, 97}},
    {"Label1", {264, 304}, kSizedToText},   {"vblw", {264, 320}, {217, 16}},
    {"Label4", {264, 344}, kSizedToText},   {"vbrw", {264, 360}, {217, 16}},
    {"anzTotalW", {8, 408}, kSizedToText},  {"Button2", {376, 400}, {113, 25}},
    // The balance strip below, and the marks, which the balance moves over the cabin picture.
    {"balancepanel", {0, 438}, {500, 61}},  {"GroupBox3", {8, 438}, {481, 53}},
    {"anzWeight", {16, 454}, kSizedToText}, {"anzFuel", {16, 470}, kSizedToText},
    {"anzCG", {264, 454}, kSizedToText},    {"anzCGLateral", {264, 470}, kSizedToText},
    {"markCG", {1, 74}, {15, 15}},          {"markEmptyCG", {1, 74}, {15, 15}},
};
// clang-format on

TEST(FormLayout, EveryPlaceLiesWhereTheWindowIsDrawn) {
  ASSERT_EQ(std::size(kDrawn), std::size(kPlaces));
  for (const Drawn& drawn : kDrawn) {
    const Place& place = Named(drawn.name);
    EXPECT_EQ(InClient(place).x, drawn.at.x) << drawn.name;
    EXPECT_EQ(InClient(place).y, drawn.at.y) << drawn.name;
    EXPECT_EQ(place.size.width, drawn.size.width) << drawn.name;
    EXPECT_EQ(place.size.height, drawn.size.height) << drawn.name;
  }
}

TEST(FormLayout, TheStripsFillTheClientArea) {
  int top = 0;
  for (const char* strip : {"overheadpanel", "centerpanel", "mainpanel", "balancepanel"}) {
    EXPECT_EQ(InClient(Named(strip)).y, top) << strip;
    EXPECT_EQ(Named(strip).size.width, kClientSize.width) << strip;
    top += Named(strip).size.height;
  }
  EXPECT_EQ(top, kClientSize.height);
}

// The cabin's scale, fitted to the seats, puts every seat's station under its toggle, the nose
// locker ahead of the cockpit and the rear one behind the cabin, and a mark far off the picture at
// its edge.
TEST(CabinScale, PutsEveryStationWhereThePictureShowsIt) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const CabinPixel at = OnCabin(StationPoint(seat));
    const Box box = SeatBoxOnCabin(seat, kLayoutDpi);
    EXPECT_GT(at.x, box.x) << seat;
    EXPECT_LT(at.x, box.x + box.width) << seat;
    EXPECT_GT(at.y, box.y) << seat;
    EXPECT_LT(at.y, box.y + box.height) << seat;
  }
  const Point cabin = InClient(Named("BG"));
  const auto rightOf = [&](const char* label) { return InClient(Named(label)).x - cabin.x; };
  EXPECT_LT(OnCabin(StationPoint(12)).x, SeatBoxOnCabin(0, kLayoutDpi).x);
  EXPECT_GT(OnCabin(StationPoint(13)).x, rightOf("anzRear"));
  EXPECT_LT(OnCabin(StationPoint(13)).x, kCabinSize.width);

  const Place& mark = Named("markCG");
  for (int dpi : {96, 144, 192}) {
    const Box far = MarkBox(mark, {-1000, -1000}, dpi);
    EXPECT_EQ(far.x + far.width, ScaledLength(cabin.x, dpi) + ScaledLength(kCabinSize.width, dpi)) << dpi;
    EXPECT_EQ(far.y + far.height, ScaledLength(cabin.y, dpi) + ScaledLength(kCabinSize.height, dpi)) << dpi;
    EXPECT_EQ(far.width, ScaledLength(mark.size.width, dpi));
    const Box ahead = MarkBox(mark, {1000, 1000}, dpi);
    EXPECT_EQ(ahead.x, ScaledLength(cabin.x, dpi)) << dpi;
    EXPECT_EQ(ahead.y, ScaledLength(cabin.y, dpi)) << dpi;
  }
}

TEST(FormLayout, ControlsAreMadeInTabOrder) {
  const std::string expected = "vbNose vbRear vblw vbrw Button2 p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11 p12 ";
  std::string focusable;
  for (const Place& place : kPlaces) {
    if (place.kind == Kind::kSlider || place.kind == Kind::kButton || place.kind == Kind::kSeatToggle)
      focusable += std::string(place.name) + " ";
  }
  EXPECT_EQ(focusable, expected);
}

TEST(FormLayout, SeatsShowTheirRowsPictures) {
  EXPECT_EQ(SeatToggle(0).seat, SeatPicture::kPilot);
  EXPECT_EQ(SeatToggle(1).seat, SeatPicture::kCopilot);
  for (int seat = 2; seat < 12; ++seat) {
    EXPECT_EQ(SeatToggle(seat).seat, seat % 2 == 0 ? SeatPicture::kBottomPassenger : SeatPicture::kTopPassenger)
        << seat;
  }
}

}  // namespace
}  // namespace paxtrim::layout
