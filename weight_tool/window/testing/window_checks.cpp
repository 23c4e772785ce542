#include "window_checks.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <cstdio>
#include <cstdlib>

#include "form_layout.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

std::string Text(BSTR text) {
  std::string narrow = text ? Utf8FromWide(text) : "";
  SysFreeString(text);
  return narrow;
}

}  // namespace

// Seat weight in the passenger label "W lbs = K kg", or -1.
int PassengerPounds(const std::string& caption) {
  int pounds = -1, kilograms = -1;
  char tail[8] = "";
  if (std::sscanf(caption.c_str(), "%d lbs = %d %7s", &pounds, &kilograms, tail) != 3) return -1;
  return pounds;
}

RECT RectInClient(HWND hwnd) {
  RECT rect;
  GetClientRect(hwnd, &rect);
  const POINT at = PositionInClient(hwnd);
  OffsetRect(&rect, at.x, at.y);
  return rect;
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

}  // namespace paxtrim::window_test
