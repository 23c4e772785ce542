// The window as it is laid out at 96 dpi: every panel, picture and control with its kind, text,
// place and font, and the pictures the seats show. The window creates and places its controls from
// this table, the artwork is drawn to it, and the tests check the window against it.
#pragma once

#include <optional>

#include "form_texts.h"
#include "picture_dpis.h"  // kPictureDpis, the dpis the window's pictures are drawn for
#include "resource_ids.h"  // plain numbers, shared with the resource script

namespace paxtrim::layout {

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

// A mark is placed on its parent picture by what it marks, its size here.
enum class Kind { kPanel, kPicture, kLabel, kShadowLabel, kSeatToggle, kSlider, kGroupBox, kButton, kMark };
enum class Font { kNone, kForm, kFormBold };
// A panel's fill, or a label's text.
enum class Colour { kNone, kButtonFace, kWhite, kBlack };
// The picture sets of the seats: p1, p2, the bottom-row and the top-row passenger seats.
enum class SeatPicture { kPilot, kCopilot, kBottomPassenger, kTopPassenger };

inline constexpr Size kSizedToText = {0, 0};

struct Place {
  const char* name;
  Kind kind;
  const char* parent;  // null: the window's client area
  Point at;            // left, top within the parent
  Size size;           // kSizedToText for a label
  const char* text;
  Font font;
  Colour colour;
  int id;                           // the control's id, or the picture's resource; 0 for a panel
  std::optional<SeatPicture> seat;  // the picture set a seat toggle shows
};

// Four strips, top to bottom: the banner, the cabin, the baggage and the balance.
inline constexpr Size kClientSize = {500, 499};

// Panels and pictures first, which the window paints itself; then the controls in creation order,
// which is the tab order, and from top to bottom: the labels on the cabin lie above the marks and
// the seats, so that none of their text is hidden under a seat or a mark, the marks above the
// seats, and the group boxes below everything.
// clang-format off
inline constexpr Place kPlaces[] = {
    {"overheadpanel", Kind::kPanel, nullptr, {0, 0}, {500, 73}, nullptr, Font::kNone, Colour::kButtonFace, 0, std::nullopt},
    {"Image1", Kind::kPicture, "overheadpanel", {0, 0}, {500, 73}, nullptr, Font::kNone, Colour::kNone, IDB_BANNER, std::nullopt},
    {"centerpanel", Kind::kPanel, nullptr, {0, 73}, {500, 207}, nullptr, Font::kNone, Colour::kButtonFace, 0, std::nullopt},
    {"BG", Kind::kPicture, "centerpanel", {1, 1}, {498, 203}, nullptr, Font::kNone, Colour::kNone, IDB_CABIN, std::nullopt},
    {"mainpanel", Kind::kPanel, nullptr, {0, 280}, {500, 158}, nullptr, Font::kNone, Colour::kWhite, 0, std::nullopt},
    {"balancepanel", Kind::kPanel, nullptr, {0, 438}, {500, 61}, nullptr, Font::kNone, Colour::kWhite, 0, std::nullopt},

    {"vbNose", Kind::kSlider, "GroupBox1", {8, 32}, {217, 16}, nullptr, Font::kForm, Colour::kNone, IDC_SLIDER_FIRST + 0, std::nullopt},
    {"vbRear", Kind::kSlider, "GroupBox1", {8, 72}, {217, 16}, nullptr, Font::kForm, Colour::kNone, IDC_SLIDER_FIRST + 1, std::nullopt},
    {"vblw", Kind::kSlider, "GroupBox2", {8, 32}, {217, 16}, nullptr, Font::kForm, Colour::kNone, IDC_SLIDER_FIRST + 2, std::nullopt},
    {"vbrw", Kind::kSlider, "GroupBox2", {8, 72}, {217, 16}, nullptr, Font::kForm, Colour::kNone, IDC_SLIDER_FIRST + 3, std::nullopt},
    {"Button2", Kind::kButton, "mainpanel", {376, 120}, {113, 25}, texts::kSaveButtonCaption, Font::kForm, Colour::kBlack, IDC_BUTTON2, std::nullopt},

    {"anzPges", Kind::kLabel, "centerpanel", {152, 96}, kSizedToText, texts::kPassengerLayoutCaption, Font::kForm, Colour::kWhite, IDC_ANZPGES, std::nullopt},
    {"anzNose", Kind::kLabel, "centerpanel", {24, 96}, kSizedToText, texts::kSmallLabelLayoutCaption, Font::kForm, Colour::kWhite, IDC_SMALL_LABEL_FIRST + 0, std::nullopt},
    {"anzRear", Kind::kLabel, "centerpanel", {328, 96}, kSizedToText, texts::kSmallLabelLayoutCaption, Font::kForm, Colour::kWhite, IDC_SMALL_LABEL_FIRST + 1, std::nullopt},
    {"anzLwing", Kind::kLabel, "centerpanel", {152, 144}, kSizedToText, texts::kSmallLabelLayoutCaption, Font::kForm, Colour::kWhite, IDC_SMALL_LABEL_FIRST + 2, std::nullopt},
    {"anzRwing", Kind::kLabel, "centerpanel", {152, 48}, kSizedToText, texts::kSmallLabelLayoutCaption, Font::kForm, Colour::kWhite, IDC_SMALL_LABEL_FIRST + 3, std::nullopt},

    {"markCG", Kind::kMark, "BG", {0, 0}, {15, 15}, texts::kCentreMarkName, Font::kNone, Colour::kNone, IDC_CG_MARK, std::nullopt},
    {"markEmptyCG", Kind::kMark, "BG", {0, 0}, {15, 15}, texts::kEmptyCentreMarkName, Font::kNone, Colour::kNone, IDC_EMPTY_CG_MARK, std::nullopt},

    {"p1", Kind::kSeatToggle, "centerpanel", {85, 104}, {30, 23}, texts::kSeatNames[0], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 0, SeatPicture::kPilot},
    {"p2", Kind::kSeatToggle, "centerpanel", {85, 75}, {30, 23}, texts::kSeatNames[1], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 1, SeatPicture::kCopilot},
    {"p3", Kind::kSeatToggle, "centerpanel", {124, 106}, {30, 23}, texts::kSeatNames[2], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 2, SeatPicture::kBottomPassenger},
    {"p4", Kind::kSeatToggle, "centerpanel", {124, 72}, {30, 23}, texts::kSeatNames[3], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 3, SeatPicture::kTopPassenger},
    {"p5", Kind::kSeatToggle, "centerpanel", {164, 107}, {30, 23}, texts::kSeatNames[4], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 4, SeatPicture::kBottomPassenger},
    {"p6", Kind::kSeatToggle, "centerpanel", {164, 71}, {30, 23}, texts::kSeatNames[5], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 5, SeatPicture::kTopPassenger},
    {"p7", Kind::kSeatToggle, "centerpanel", {194, 106}, {30, 23}, texts::kSeatNames[6], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 6, SeatPicture::kBottomPassenger},
    {"p8", Kind::kSeatToggle, "centerpanel", {194, 72}, {30, 23}, texts::kSeatNames[7], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 7, SeatPicture::kTopPassenger},
    {"p9", Kind::kSeatToggle, "centerpanel", {226, 105}, {30, 23}, texts::kSeatNames[8], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 8, SeatPicture::kBottomPassenger},
    {"p10", Kind::kSeatToggle, "centerpanel", {227, 73}, {30, 23}, texts::kSeatNames[9], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 9, SeatPicture::kTopPassenger},
    {"p11", Kind::kSeatToggle, "centerpanel", {258, 105}, {30, 23}, texts::kSeatNames[10], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 10, SeatPicture::kBottomPassenger},
    {"p12", Kind::kSeatToggle, "centerpanel", {258, 74}, {30, 23}, texts::kSeatNames[11], Font::kNone, Colour::kBlack, IDC_SEAT_FIRST + 11, SeatPicture::kTopPassenger},

    {"Label3", Kind::kLabel, "GroupBox1", {8, 16}, kSizedToText, texts::kBaggageLayoutCaptions[0], Font::kForm, Colour::kBlack, IDC_BIG_LABEL_FIRST + 0, std::nullopt},
    {"Label2", Kind::kLabel, "GroupBox1", {8, 56}, kSizedToText, texts::kBaggageLayoutCaptions[1], Font::kForm, Colour::kBlack, IDC_BIG_LABEL_FIRST + 1, std::nullopt},
    {"Label1", Kind::kLabel, "GroupBox2", {8, 16}, kSizedToText, texts::kBaggageLayoutCaptions[2], Font::kForm, Colour::kBlack, IDC_BIG_LABEL_FIRST + 2, std::nullopt},
    {"Label4", Kind::kLabel, "GroupBox2", {8, 56}, kSizedToText, texts::kBaggageLayoutCaptions[3], Font::kForm, Colour::kBlack, IDC_BIG_LABEL_FIRST + 3, std::nullopt},
    {"anzTotalW", Kind::kShadowLabel, "mainpanel", {8, 128}, kSizedToText, texts::kTotalLayoutCaption, Font::kFormBold, Colour::kNone, IDC_ANZTOTALW, std::nullopt},
    {"anzWeight", Kind::kLabel, "GroupBox3", {8, 16}, kSizedToText, texts::kBalanceLayoutCaptions[0], Font::kForm, Colour::kBlack, IDC_BALANCE_FIRST + 0, std::nullopt},
    {"anzCG", Kind::kLabel, "GroupBox3", {256, 16}, kSizedToText, texts::kBalanceLayoutCaptions[1], Font::kForm, Colour::kBlack, IDC_BALANCE_FIRST + 1, std::nullopt},
    {"anzCGLateral", Kind::kLabel, "GroupBox3", {256, 32}, kSizedToText, texts::kBalanceLayoutCaptions[2], Font::kForm, Colour::kBlack, IDC_BALANCE_FIRST + 2, std::nullopt},
    {"anzFuel", Kind::kLabel, "GroupBox3", {8, 32}, kSizedToText, texts::kBalanceLayoutCaptions[3], Font::kForm, Colour::kBlack, IDC_BALANCE_FIRST + 3, std::nullopt},
    {"GroupBox1", Kind::kGroupBox, "mainpanel", {8, 8}, {233, 97}, texts::kGroupBox1Caption, Font::kForm, Colour::kBlack, IDC_GROUPBOX1, std::nullopt},
    {"GroupBox2", Kind::kGroupBox, "mainpanel", {256, 8}, {233, 97}, texts::kGroupBox2Caption, Font::kForm, Colour::kBlack, IDC_GROUPBOX2, std::nullopt},
    {"GroupBox3", Kind::kGroupBox, "balancepanel", {8, 0}, {481, 53}, texts::kBalanceCaption, Font::kForm, Colour::kBlack, IDC_GROUPBOX3, std::nullopt},
};
// clang-format on
inline constexpr int kPlaceCount = sizeof kPlaces / sizeof kPlaces[0];

// "MS Sans Serif" 8 point; its TrueType twin for scales that the bitmap face was not drawn for.
inline constexpr char kFontFace[] = "MS Sans Serif";
inline constexpr char kScalableFontFace[] = "Microsoft Sans Serif";
inline constexpr int kFontPoints = 8;

// The pictures as drawn, where they differ from their place: the banner leaves two rows of its
// panel showing below it. The grayed seat is never shown.
inline constexpr Size kBannerSize = {500, 71};
inline constexpr Size kGrayedSeatSize = {19, 14};

struct SeatPictureFiles {
  const char* stem;  // of the files stem_unchecked.png and stem_checked.png
  int unchecked;     // resource numbers at 100 %
  int checked;
};
// By SeatPicture.
// clang-format off
inline constexpr SeatPictureFiles kSeatPictures[4] = {
    {"seat_p1", IDB_SEAT_P1_UNCHECKED, IDB_SEAT_P1_CHECKED},
    {"seat_p2", IDB_SEAT_P2_UNCHECKED, IDB_SEAT_P2_CHECKED},
    {"seat_bottom", IDB_SEAT_BOTTOM_UNCHECKED, IDB_SEAT_BOTTOM_CHECKED},
    {"seat_top", IDB_SEAT_TOP_UNCHECKED, IDB_SEAT_TOP_CHECKED},
};
// clang-format on

constexpr bool SameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The place of that name; a name not in the table does not compile where it is constant.
constexpr const Place& Named(const char* name) {
  int i = 0;
  while (i < kPlaceCount && !SameName(kPlaces[i].name, name)) ++i;
  return i < kPlaceCount ? kPlaces[i] : throw "no such place";
}

// The place of the control with that id, or null.
constexpr const Place* WithId(int id) {
  for (const Place& place : kPlaces) {
    if (place.kind != Kind::kPanel && place.id == id) return &place;
  }
  return nullptr;
}

// The top-left corner in the window's client area: its own position plus its parents'.
constexpr Point InClient(const Place& place) {
  if (!place.parent) return place.at;
  const Point parent = InClient(Named(place.parent));
  return {parent.x + place.at.x, parent.y + place.at.y};
}

// Seat toggle p<seat + 1>.
constexpr const Place& SeatToggle(int seat) { return *WithId(IDC_SEAT_FIRST + seat); }
inline constexpr Size kSeatSize = Named("p1").size;
inline constexpr Size kCabinSize = Named("BG").size;

// The layout is for 96 dpi; at another, every length and client position is scaled and
// rounded half away from zero, as Windows' MulDiv rounds.
inline constexpr int kLayoutDpi = 96;
constexpr int ScaledLength(int length, int dpi) { return (length * dpi + kLayoutDpi / 2) / kLayoutDpi; }

struct Box {
  int x;
  int y;
  int width;
  int height;
};

// A toggle's box on the cabin picture drawn for dpi: the toggle's and the picture's places in
// the client area scaled each on its own, so that the box lies exactly under the toggle.
constexpr Box SeatBoxOnCabin(int seat, int dpi) {
  const Point at = InClient(SeatToggle(seat));
  const Point cabin = InClient(Named("BG"));
  return {ScaledLength(at.x, dpi) - ScaledLength(cabin.x, dpi), ScaledLength(at.y, dpi) - ScaledLength(cabin.y, dpi),
          ScaledLength(kSeatSize.width, dpi), ScaledLength(kSeatSize.height, dpi)};
}

}  // namespace paxtrim::layout
