// The layout table against the window's design, every place in client coordinates as the design
// has it: the window tests read the table, so a slip in it (a parent, an offset) shows only here.
#include "form_layout.h"

#include <gtest/gtest.h>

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
