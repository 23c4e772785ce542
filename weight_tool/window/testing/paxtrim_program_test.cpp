// paxtrim.exe as a file: the manifest, version, icon and pictures it carries, read from its
// resources as the system reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>

#include "form_layout.h"
#include "display_scale.h"
#include "window_driver.h"
#include "window_test_support.h"

namespace paxtrim::window_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Returns a copy of a resource's bytes, which outlives FreeLibrary because it no longer points
// into the module. A resource that is not found gives an empty string: the substring checks on it
// then fail, PngHeaderOf turns it into an all-zero header, and the test of the scaled pictures
// uses it to show that a picture is absent.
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

// GoogleTest prints a value through this operator, so a failed comparison shows sizes and colour
// type instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PngHeader& h) {
  return out << h.width << " x " << h.height << ", " << h.bitDepth << " bits, colour type " << h.colourType;
}

PngHeader PngHeaderOf(const std::string& file) {
  // 33 bytes are the 8 of the signature, 4 of length, 4 of type, 13 of IHDR data and 4 of
  // checksum. The explicit 16 keeps the zero bytes inside the literal, where a plain conversion
  // would stop at the first one. Anything else gives an all-zero header, which equals no real
  // picture's.
  if (file.size() < 33 || file.compare(0, 16, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)) != 0) return {};
  // Without the cast, a byte of 0x80 or more could be negative as a char, and its sign bits would
  // spoil the number put together below.
  const auto byte = [&file](std::size_t i) { return static_cast<unsigned char>(file[i]); };
  // PNG numbers have their high byte first: 00 00 01 2C is 1 << 8 | 44 = 300.
  const auto big = [&byte](std::size_t at) {
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  return {big(16), big(20), byte(24), byte(25)};
}

TEST(Program, CarriesItsManifestVersionIconAndPictures) {
  // Mapped as data, the program's code does not run; only its resources can be read.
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
  // An empty manifest would pass this check too, but the checks above have already failed for it.
  EXPECT_THAT(manifest, Not(HasSubstr("e2011457-1546-43c5-a5fe-008deee3d3f0")));
  const std::string version = Resource(program, MAKEINTRESOURCEA(16), 1);  // RT_VERSION
  for (const char* key : {"FileDescription", "ProductName", "FileVersion"}) {
    std::string wide;
    // Version keys are stored as UTF-16, low byte first, so each ASCII letter is followed by a
    // zero byte: "F" is 46 00. The braces matter: with parentheses the letter would be taken as a
    // count of zero bytes.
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
  // The system takes the first value of this list that it knows; a Windows that does not read
  // dpiAwareness goes by the dpiAware element checked next.
  EXPECT_THAT(manifest, HasSubstr(">PerMonitorV2, PerMonitor</dpiAwareness>"));
  EXPECT_THAT(manifest, HasSubstr(">true/pm</dpiAware>"));
  const struct {
    int id;
    int width, height;
  } pictures[] = {{IDB_BANNER, layout::kBannerSize.width, layout::kBannerSize.height},
                  {IDB_CABIN, layout::kCabinSize.width, layout::kCabinSize.height},
                  {IDB_SEAT_P1_CHECKED, layout::kSeatSize.width, layout::kSeatSize.height},
                  {IDB_SEAT_TOP_UNCHECKED, layout::kSeatSize.width, layout::kSeatSize.height}};
  // Starts at 1 because set 0 has the unshifted ids, which the test above reads.
  for (int set = 1; set < static_cast<int>(std::size(layout::kPictureDpis)); ++set) {
    const int dpi = layout::kPictureDpis[set];
    for (const auto& picture : pictures) {
      // Each set's ids lie IDB_SET_STEP after those of the set before, so the banner of set 2 is
      // IDB_BANNER + 2 * IDB_SET_STEP.
      const PngHeader header = PngHeaderOf(Resource(program, MAKEINTRESOURCEA(10), picture.id + IDB_SET_STEP * set));
      // MulDiv rounds to the nearest pixel, where integer division would cut off: a length of 75
      // at 144 dpi is 112.5 and becomes 113.
      EXPECT_EQ(header, (PngHeader{MulDiv(picture.width, dpi, 96), MulDiv(picture.height, dpi, 96), 8, 2}))
          << picture.id << " at " << dpi;
    }
  }
  EXPECT_EQ(Resource(program, MAKEINTRESOURCEA(10), IDB_SEAT_GRAYED + IDB_SET_STEP), "");
  const std::string group = Resource(program, MAKEINTRESOURCEA(14), IDI_PAXTRIM);  // RT_GROUP_ICON
  // The group starts with three 16-bit fields, reserved, type and image count; this guards the
  // read of byte 4, the count's low byte.
  ASSERT_GE(group.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(group[4]), 5);
  for (int size : {16, 24, 32, 48, 256}) {
    HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(IDI_PAXTRIM), IMAGE_ICON, size, size, 0));
    EXPECT_TRUE(icon) << size;
    DestroyIcon(icon);
  }
  FreeLibrary(program);
}

}  // namespace
}  // namespace paxtrim::window_test
