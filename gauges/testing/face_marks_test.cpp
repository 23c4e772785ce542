// The mark finder on a face whose marks stand at known angles: each found
// where it was drawn, in clockwise order across straight up, and nothing
// outside the ring's sweep.
#include "face_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"

namespace gaugehost {
namespace {

constexpr int kSize = 101, kPivot = 50;

// White rays 3 pixels wide, 20 to 40 pixels from the pivot pixel's centre, on a dark ground.
imaging::IndexedImage Face(std::initializer_list<double> degrees) {
  imaging::IndexedImage face;
  face.width = face.height = kSize;
  face.palette = {{10, 12, 14}, {255, 255, 255}};
  face.indices.assign(kSize * kSize, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      for (double d : degrees) {
        const double a = d * imaging::kPi / 180, dx = x - kPivot, dy = y - kPivot;
        const double along = dx * std::sin(a) - dy * std::cos(a), across = dx * std::cos(a) + dy * std::sin(a);
        if (along >= 20 && along <= 40 && std::fabs(across) <= 1.5) face.indices[y * kSize + x] = 1;
      }
  return face;
}

double White(imaging::Rgb c) { return c.r > 128 ? c.r : 0; }

TEST(FaceMarks, FindsEachMarkWhereItWasDrawnClockwiseAcrossStraightUp) {
  const auto face = Face({340.0, 7.5, 47.3, 200.0});
  const auto marks = FindMarks(face, {kPivot, kPivot, 25, 35, 300, 100}, White, 1.5);
  ASSERT_EQ(marks.size(), 3u) << "the mark at 200 degrees lies outside the sweep";
  const double want[] = {340.0, 7.5, 47.3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(std::fabs(std::remainder(marks[i].direction - want[i], 360.0)), 0.2) << want[i];
    EXPECT_LT(std::fabs(std::remainder(marks[i].box_direction - want[i], 360.0)), 1.0) << want[i];
    EXPECT_LT(std::remainder(marks[i].first - want[i], 360.0), 0) << want[i];
    EXPECT_GT(std::remainder(marks[i].last - want[i], 360.0), 0) << want[i];
  }
}

TEST(FaceMarks, AGroundWithoutMarksHasNone) {
  EXPECT_TRUE(FindMarks(Face({}), {kPivot, kPivot, 10, 45, 0, 359.9}, White, 1.5).empty());
}

}  // namespace
}  // namespace gaugehost
