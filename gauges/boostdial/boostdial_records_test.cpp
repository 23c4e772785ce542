// The module's records as the host finds them.
#include <cmath>
#include <cstring>
#include <string>

#include "boostdial_fixture.h"
#include "needle_motion.h"

namespace boostdial_test {
namespace {

using gauge::ElementHeader;
using gauge::ElementNeedle;

// Taking the array by reference lets N be deduced, so the whole field is checked whatever its
// length, and a plain pointer would not compile.
template <class T, std::size_t N>
bool AllZero(const T (&words)[N]) {
  for (const T& w : words)
    if (w != 0) return false;
  return true;
}

class BoostdialRecords : public BoostdialHost {};

TEST_F(BoostdialRecords, LinkageLeadsToTheOneGaugeWithTwoSeparateEmptyModuleRoutines) {
  const gauge::ModuleLinkage* linkage = module_->Linkage();
  EXPECT_EQ(linkage->id, 19u);
  // Both addresses are called further down, so one outside the module's code must end the test
  // here instead of being jumped to.
  ASSERT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(linkage->module_init)));
  ASSERT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(linkage->module_deinit)));
  // Two routines with the same empty body must still keep separate addresses; one shared by both
  // fields would fail here.
  EXPECT_NE(linkage->module_init, linkage->module_deinit);
  EXPECT_TRUE(AllZero(linkage->zero));
  // One gauge and then a null: the list carries no count, so the null is what marks its end.
  EXPECT_EQ(linkage->gauges[0], tree_.header);
  EXPECT_EQ(linkage->gauges[1], nullptr);
  linkage->module_init();
  linkage->module_deinit();
  // An empty trace after both calls shows that neither routine called into the host.
  EXPECT_TRUE(host_->Trace().empty());
}

TEST_F(BoostdialRecords, GaugeHeader) {
  const gauge::GaugeHeader& h = *tree_.header;
  EXPECT_EQ(h.version, 610u);
  EXPECT_STREQ(h.name, "boostdial");
  // The header lists just the root element; the needles are reached through its children, not from
  // this list.
  EXPECT_EQ(h.element_list[0], &tree_.root->header);
  EXPECT_EQ(h.element_list[1], nullptr);
  for (const void* r : gaugehost::Routines(h)) EXPECT_TRUE(module_->Image().IsCode(r));
  EXPECT_EQ(h.zero, 0u);
  EXPECT_EQ(h.default_size_mm, 100u);
  EXPECT_TRUE(AllZero(h.host));
}

TEST_F(BoostdialRecords, ElementTreeIsAChainOfFaceRightNeedleLeftNeedle) {
  // These sizes are asserted because the lines below index the lists directly, and a short list
  // would be read past its end.
  ASSERT_EQ(tree_.draw_order.size(), 3u);
  ASSERT_EQ(tree_.needles.size(), 2u);
  EXPECT_EQ(tree_.draw_order[0], &tree_.root->header);
  EXPECT_EQ(tree_.draw_order[1], &RightNeedle()->header);
  EXPECT_EQ(tree_.draw_order[2], &LeftNeedle()->header);

  const ElementHeader& face = tree_.root->header;
  EXPECT_EQ(face.kind, 0u);
  EXPECT_EQ(face.bitmap_id, 4096u);
  EXPECT_EQ(face.x, 0);
  EXPECT_EQ(face.y, 0);
  EXPECT_EQ(face.pivot_x, 0);
  EXPECT_EQ(face.pivot_y, 0);
  EXPECT_EQ(face.draw_flags, 0x4001u);
  // Fatal when null, since the next line reads through the pointer.
  ASSERT_NE(face.children, nullptr);
  EXPECT_EQ(face.children[0], &RightNeedle()->header);
  EXPECT_EQ(face.children[1], nullptr);
  EXPECT_EQ(tree_.root->image, nullptr);
  EXPECT_TRUE(AllZero(tree_.root->host));

  // Holds just what differs between the needles, the token and the child; the loop writes the rest
  // out once, so both must match it. The right needle leads to the left, and the left's null child
  // ends the chain.
  struct Case {
    const char* name;
    ElementNeedle* needle;
    std::uint32_t token;
    ElementHeader* child;
  } cases[] = {{"right", RightNeedle(), 187, &LeftNeedle()->header}, {"left", LeftNeedle(), 152, nullptr}};
  for (const Case& c : cases) {
    const ElementNeedle& n = *c.needle;
    EXPECT_EQ(n.header.kind, 1u) << c.name;
    EXPECT_EQ(n.header.bitmap_id, 8192u) << c.name;
    EXPECT_EQ(n.header.x, 151) << c.name;
    EXPECT_EQ(n.header.y, 148) << c.name;
    EXPECT_EQ(n.header.pivot_x, 0) << c.name;
    EXPECT_EQ(n.header.pivot_y, 6) << c.name;
    EXPECT_EQ(n.header.draw_flags, 0x4003u) << c.name;
    EXPECT_EQ(n.source.token, c.token) << c.name;
    EXPECT_EQ(n.source.value, 0.0) << c.name;
    // Comparing with the right needle's own callback proves nothing on the first pass; on the
    // second it shows that the left needle shares the same routine.
    EXPECT_EQ(n.value_callback, RightNeedle()->value_callback) << c.name;
    EXPECT_TRUE(AllZero(n.zero)) << c.name;
    EXPECT_EQ(n.needle_pair[0], 0) << c.name;
    EXPECT_EQ(n.needle_pair[1], 0) << c.name;
    EXPECT_EQ(n.calibration_count, 8u) << c.name;
    EXPECT_EQ(n.max_degrees_per_tick, 360) << c.name;
    EXPECT_EQ(n.host_a, 0u) << c.name;
    EXPECT_EQ(n.host_angle, 0.0) << c.name;
    // The end of the chain must have a null children pointer, not a list that merely starts with
    // null.
    if (c.child) {
      ASSERT_NE(n.header.children, nullptr) << c.name;
      EXPECT_EQ(n.header.children[0], c.child) << c.name;
      EXPECT_EQ(n.header.children[1], nullptr) << c.name;
    } else {
      EXPECT_EQ(n.header.children, nullptr) << c.name;
    }
  }
  for (const ElementHeader* e : tree_.draw_order) {
    EXPECT_EQ(e->gauge, tree_.header);
    EXPECT_EQ(e->failures, nullptr) << "no element has a failure list";
    // Or-ing the five words gives zero just when each of them is zero, so one check covers them.
    EXPECT_EQ(e->host_a[0] | e->host_a[1] | e->host_b | e->zero[0] | e->zero[1], 0u);
  }
}

TEST_F(BoostdialRecords, CalibrationTablesRunClockwiseOnTheirArcs) {
  struct Point {
    int x, y;
    double value, direction, distance;
  };
  // Both tables run by growing direction, which is clockwise, so the values rise from 5 to 40 on
  // the left and fall from 40 to 5 on the right.
  const Point left[] = {{91, 221, 5, 219.4, 94.5},   {76, 199, 10, 235.8, 90.7}, {64, 174, 15, 253.4, 90.8},
                        {60, 149, 20, 269.4, 91.0},  {66, 127, 25, 283.9, 87.6}, {76, 104, 30, 300.4, 87.0},
                        {93, 84, 35, 317.8, 86.4},   {111, 69, 40, 333.1, 88.5}};
  const Point right[] = {{191, 66, 40, 26.0, 91.2},  {209, 81, 35, 40.9, 88.6},  {226, 101, 30, 57.9, 88.5},
                         {236, 124, 25, 74.2, 88.3}, {242, 146, 20, 88.7, 91.0}, {238, 171, 15, 104.8, 90.0},
                         {226, 196, 10, 122.6, 89.0}, {211, 218, 5, 139.4, 92.2}};
  struct Table {
    const char* name;
    const ElementNeedle* needle;
    const Point* points;
  } tables[] = {{"left", LeftNeedle(), left}, {"right", RightNeedle(), right}};
  for (const Table& t : tables) {
    for (int i = 0; i < 8; ++i) {
      const gauge::CalibrationPoint& p = t.needle->calibration[i];
      const Point& want = t.points[i];
      // Counts from one, so "left #1" in a failure message is calibration[0].
      const std::string where = std::string(t.name) + " #" + std::to_string(i + 1);
      EXPECT_EQ(p.x, want.x) << where;
      EXPECT_EQ(p.y, want.y) << where;
      EXPECT_EQ(p.value, want.value) << where;
      EXPECT_EQ(p.host, 0.0) << where;
      // Measured from the pivot at (151, 148), clockwise from straight up. Left #1 at (91, 221)
      // lies 60 pixels left and 73 below, which gives 180 + 39.4 = 219.4 degrees and a distance of
      // 94.5. The tolerance of 0.05 is the rounding of the table's single decimal.
      EXPECT_NEAR(gaugehost::Direction(151, 148, p.x, p.y), want.direction, 0.05) << where;
      EXPECT_NEAR(std::hypot(p.x - 151, p.y - 148), want.distance, 0.05) << where;
    }
  }
}

TEST_F(BoostdialRecords, MouseListNestsTheFaceAreaInTheOuterArea) {
  host_->Install(0);
  // The list's address is taken from the second call traced during Install, as its first argument.
  // With at(), a missing call or argument throws instead of reading beyond the trace.
  const auto* list = reinterpret_cast<const gauge::MouseRect*>(host_->Trace().at(1).args.at(0));
  struct Want {
    std::uint32_t kind;
    int x, y, width, height;
    std::uint32_t help_id;
  } const want[] = {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 302, 302, 40993}, {3, 0, 0, 0, 0, 0},
                    {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
  // The list has no stored length, so the loop reads exactly the five entries wanted, the last
  // being the one of kind 0.
  for (int i = 0; i < 5; ++i) {
    const gauge::MouseRect& r = list[i];
    EXPECT_EQ(r.kind, want[i].kind) << "#" << i + 1;
    EXPECT_EQ(r.x, want[i].x) << "#" << i + 1;
    EXPECT_EQ(r.y, want[i].y) << "#" << i + 1;
    EXPECT_EQ(r.width, want[i].width) << "#" << i + 1;
    EXPECT_EQ(r.height, want[i].height) << "#" << i + 1;
    // The cursor and the unused words are the same in each entry, so they are checked here and
    // left out of the table.
    EXPECT_EQ(r.cursor, -1) << "#" << i + 1;
    EXPECT_EQ(r.help_id, want[i].help_id) << "#" << i + 1;
    EXPECT_TRUE(AllZero(r.unused)) << "#" << i + 1;
  }
}

TEST_F(BoostdialRecords, BitmapsKeepTheModuleRules) {
  struct Case {
    std::uint32_t id;
    int width, height;
  } cases[] = {{4096, 302, 302}, {8192, 90, 13}};
  for (const Case& c : cases) {
    std::string error;
    auto bitmap = module_->Bitmaps().Load(c.id, &error);
    // Fatal because the bitmap is dereferenced next; the loader's own error text goes into the
    // message.
    ASSERT_TRUE(bitmap) << c.id << ": " << error;
    // Check answers with text, empty when it finds nothing wrong, so a failed comparison also
    // prints the reason.
    EXPECT_EQ(gaugebitmap::Check(*bitmap, {c.width, c.height, true, nullptr}), "") << c.id;
  }
}

}  // namespace
}  // namespace boostdial_test
