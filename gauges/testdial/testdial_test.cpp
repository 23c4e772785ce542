// testdial through the gauge host: the tests every module passes, on its row;
// the host's needle placement and drawing; and the bitmaps it carries.
#include <cmath>

#include "module_bitmap.h"
#include "module_conformance.h"
#include "module_host.h"
#include "needle_motion.h"
#include "testdial_row.h"

namespace testdial_test {
namespace {

using gaugehost::Canvas;
using gaugehost::Direction;
using gaugehost::ModuleConformance;

INSTANTIATE_TEST_SUITE_P(Testdial, ModuleConformance, ::testing::Values(kRow));

// Hosts the module and reaches its two needles by their place in draw order, so reordering
// face_children would swap Sweep and Drop.
class TestdialRender : public gaugehost::ModuleHost {
 protected:
  TestdialRender() : ModuleHost(kRow) {}
  gauge::ElementNeedle* Sweep() const { return tree_.needles.at(0); }
  gauge::ElementNeedle* Drop() const { return tree_.needles.at(1); }
  // Without these two variables at 1, both needles read 0 whatever their source tokens hold.
  void Enable() {
    host_->SetValue(501, 1);
    host_->SetValue(503, 1);
  }
};

// Smallest angle between two directions: 359.9 and 0.1 are 0.2 apart, not 359.8.
double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

TEST_F(TestdialRender, NeedleAtEachCalibrationValuePointsAtItsPoint) {
  struct Case {
    std::uint32_t token;
    double value;
    int x, y;
    // clang-format off
  } cases[] = {
      {500, 0, 64, 201},   {500, 50, 151, 51},  {500, 100, 238, 201},  // rising, across straight up
      {502, 100, 201, 238}, {502, 50, 151, 251}, {502, 0, 101, 238},   // falling
  };
  // clang-format on
  Enable();
  host_->Install(0);
  for (const Case& c : cases) {
    // Both sources go back to 25 before one takes the case's value, so the other needle rests away
    // from the point under test and cannot supply the bright pixel.
    host_->SetValue(500, 25);
    host_->SetValue(502, 25);
    host_->SetValue(c.token, c.value);
    host_->Settle(100);
    gauge::ElementNeedle* needle = c.token == 500 ? Sweep() : Drop();
    const double want = Direction(151, 151, c.x, c.y);
    EXPECT_LT(Gap(*host_->NeedleAngle(needle), want), 1e-9) << c.token << "=" << c.value;
    const std::uint8_t* px = host_->Frame().At(c.x, c.y);
    // A channel sum above 600 means nearly white, the needle's colour; the face's blue ground (30,
    // 40, 90) sums to only 160.
    EXPECT_GT(px[0] + px[1] + px[2], 3 * 200) << "needle not drawn over (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(TestdialRender, DrawsElementThenChildrenWithBlackTransparentWhereFlagged) {
  Enable();
  host_->Install(0);
  host_->Tick();
  const Canvas& frame = host_->Frame();
  ASSERT_EQ(frame.width, 302);
  ASSERT_EQ(frame.height, 302);
  EXPECT_EQ(frame.At(0, 0)[3], 0) << "the face's black corner must stay transparent";
  EXPECT_EQ(frame.At(151, 1)[3], 255);
  // The label, drawn after the needles, covers the sweep needle near the pivot.
  const std::uint8_t* pivot = frame.At(140, 157);
  // The sweep needle at 0 points to (64, 201) and passes over (140, 157), so this pixel would be
  // white if the label were drawn first. In the label it is (9, 16), clear of the letter, and so
  // shows the plain ground colour.
  EXPECT_EQ((std::vector<int>{pivot[0], pivot[1], pivot[2]}), (std::vector<int>{40, 60, 110}));
}

TEST_F(TestdialRender, NeedleTurnsAtMostItsDegreesPerTick) {
  Enable();
  host_->Install(0);
  host_->Settle(100);
  host_->SetValue(500, 100);
  host_->SetValue(502, 100);
  const double sweep_start = *host_->NeedleAngle(Sweep());
  int ticks = 0;
  for (double before = sweep_start; ticks < 100; ++ticks) {
    host_->Tick();
    const double now = *host_->NeedleAngle(Sweep());
    // Compares raw angles without wrapping, so a jump by a full turn on crossing straight up fails
    // here too.
    ASSERT_LE(std::fabs(now - before), 6.0 + 1e-9);
    if (now == before) break;
    before = now;
  }
  // The tick that finds no movement leaves the loop before the count goes up, so only moving ticks
  // count: about 239.8 degrees at 6 each gives 39 full steps and a shorter last one.
  EXPECT_EQ(ticks, 40);  // 240 degrees from 0 to 100, over straight up
  EXPECT_LT(Gap(*host_->NeedleAngle(Sweep()), Direction(151, 151, 238, 201)), 1e-9);
  // 360 per tick: the drop needle was there after the first tick.
  EXPECT_LT(Gap(*host_->NeedleAngle(Drop()), Direction(151, 151, 201, 238)), 1e-9);
}

// The source holds 80 but its enable variable holds 0, so the needle must stand at (64, 201), the
// calibration point for 0.
TEST_F(TestdialRender, DisabledNeedleReadsZero) {
  host_->SetValue(500, 80);
  host_->SetValue(501, 0);
  host_->Install(0);
  host_->Tick();
  EXPECT_LT(Gap(*host_->NeedleAngle(Sweep()), Direction(151, 151, 64, 201)), 1e-9);
}

TEST(TestdialBitmaps, KeepTheModuleRules) {
  struct Case {
    std::uint32_t id;
    int width, height;
    bool transparent;
  } cases[] = {{201, 302, 302, true}, {202, 120, 9, true}, {203, 40, 20, false}};
  auto module = gaugehost::OpenModuleUnderTest(kRow);
  for (const Case& c : cases) {
    std::string error;
    auto bitmap = module->Bitmaps().Load(c.id, &error);
    ASSERT_TRUE(bitmap) << c.id << ": " << error;
    EXPECT_EQ(imaging::CheckModuleBitmap(*bitmap, {c.width, c.height, c.transparent, nullptr}), "") << c.id;
  }
  std::string error;
  // The module has bitmaps 201 to 203 only; an unknown id must fail to load.
  EXPECT_FALSE(module->Bitmaps().Load(999, &error));
}

}  // namespace
}  // namespace testdial_test
