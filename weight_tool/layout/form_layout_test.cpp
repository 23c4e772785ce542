// The layout table against the window's design, every place in client coordinates as the design
// has it, and what each control is to the form by the form's names for them: the window tests read
// the table, so a slip in it (a parent, an offset) shows only here.
#include "form_layout.h"

#include <gtest/gtest.h>

#include "cabin_scale.h"
#include "main_form.h"

#include <map>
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

// Stand-ins for the window's controls, one of each kind the form knows.
struct StandInLabel : Label {
  void SetCaption(const std::string&) override {}
};
struct StandInSeat : paxtrim::SeatToggle {
  bool Checked() const override { return false; }
  void SetChecked(bool) override {}
};
struct StandInSlider : BaggageSlider {
  int Position() const override { return 0; }
  void SetPosition(int) override {}
};
struct StandInMark : BalanceMark {
  void MoveTo(const std::optional<CabinPoint>&) override {}
};

// As the window does: each control of the table joins the form at its row's slot.
struct JoinedForm {
  JoinedForm() {
    for (const Place& place : kPlaces) {
      switch (place.kind) {
        case Kind::kLabel:
        case Kind::kShadowLabel:
          joined[place.name] = controls.Put(place.slot, &labels[place.name]);
          break;
        case Kind::kSeatToggle:
          joined[place.name] = controls.Put(place.slot, &seats[place.name]);
          break;
        case Kind::kSlider:
          joined[place.name] = controls.Put(place.slot, &sliders[place.name]);
          break;
        case Kind::kMark:
          joined[place.name] = controls.Put(place.slot, &marks[place.name]);
          break;
        default:
          break;
      }
    }
  }
  FormControls controls;
  std::map<std::string, StandInLabel> labels;
  std::map<std::string, StandInSeat> seats;
  std::map<std::string, StandInSlider> sliders;
  std::map<std::string, StandInMark> marks;
  std::map<std::string, bool> joined;
};

// The form's names for its rows of controls, in the order of their stations and figures.
constexpr const char* kBigLabelNames[] = {"Label3", "Label2", "Label1", "Label4"};
constexpr const char* kSmallLabelNames[] = {"anzNose", "anzRear", "anzLwing", "anzRwing"};
constexpr const char* kSliderNames[] = {"vbNose", "vbRear", "vblw", "vbrw"};
constexpr const char* kBalanceNames[] = {"anzWeight", "anzCG", "anzCGLateral", "anzFuel"};

TEST(FormLayout, TheFormHoldsEveryControlItTouchesByItsName) {
  JoinedForm form;
  for (const auto& [name, joined] : form.joined) EXPECT_TRUE(joined) << name;
  const FormControls& c = form.controls;
  EXPECT_EQ(c.anzPges, &form.labels["anzPges"]);
  EXPECT_EQ(c.anzTotalW, &form.labels["anzTotalW"]);
  for (int b = 0; b < kBaggageCount; ++b) {
    EXPECT_EQ(c.bigLabels[b], &form.labels[kBigLabelNames[b]]) << b;
    EXPECT_EQ(c.smallLabels[b], &form.labels[kSmallLabelNames[b]]) << b;
    EXPECT_EQ(c.sliders[b], &form.sliders[kSliderNames[b]]) << b;
  }
  for (int i = 0; i < kBalanceFigures; ++i) EXPECT_EQ(c.balance[i], &form.labels[kBalanceNames[i]]) << i;
  for (int i = 0; i < kSeatCount; ++i) EXPECT_EQ(c.seats[i], &form.seats["p" + std::to_string(i + 1)]) << i;
  EXPECT_EQ(c.centreMark, &form.marks["markCG"]);
  EXPECT_EQ(c.emptyCentreMark, &form.marks["markEmptyCG"]);
}

// A slot of another kind of control, or beyond its row, holds nothing.
TEST(FormLayout, AControlOfTheWrongKindIsRefusedItsSlot) {
  FormControls controls;
  StandInLabel label;
  StandInSeat seat;
  EXPECT_FALSE(controls.Put({Part::kSeat, 0}, &label));
  EXPECT_FALSE(controls.Put({Part::kPassengers, 0}, &seat));
  EXPECT_FALSE(controls.Put({Part::kSeat, kSeatCount}, &seat));
  EXPECT_FALSE(controls.Put({Part::kBigLabel, -1}, &label));
  EXPECT_FALSE(controls.Put({Part::kNone, 0}, &label));
  EXPECT_EQ(controls.anzPges, nullptr);
  for (const paxtrim::SeatToggle* held : controls.seats) {
    EXPECT_EQ(held, nullptr);
  }
}

// Each control's event runs the handler named after it and its event; the others raise none.
TEST(FormLayout, EachEventRunsTheHandlerNamedAfterItsControl) {
  std::map<std::string, TMainForm::Handler> expected = {
      {"p1", &TMainForm::p1Click},          {"p2", &TMainForm::p2Click},           {"p3", &TMainForm::p3Click},
      {"p4", &TMainForm::p4Click},          {"p5", &TMainForm::p5Click},           {"p6", &TMainForm::p6Click},
      {"p7", &TMainForm::p7Click},          {"p8", &TMainForm::p8Click},           {"p9", &TMainForm::p9Click},
      {"p10", &TMainForm::p10Click},        {"p11", &TMainForm::p11Click},         {"p12", &TMainForm::p12Click},
      {"vbNose", &TMainForm::vbNoseChange}, {"vbRear", &TMainForm::vbRearChange},  {"vblw", &TMainForm::vblwChange},
      {"vbrw", &TMainForm::vbrwChange},     {"Button2", &TMainForm::Button2Click},
  };
  for (const Place& place : kPlaces) {
    const auto handler = expected.find(place.name);
    EXPECT_EQ(TMainForm::EventHandler(place.slot), handler == expected.end() ? nullptr : handler->second) << place.name;
  }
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
