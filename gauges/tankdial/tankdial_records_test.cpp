// The records of tankdial as the host finds them in the module.
#include <cstring>

#include "tankdial_fixture.h"

namespace tankdial_test {
namespace {

using gauge::CalibrationPoint;
using gauge::ElementHeader;
using gauge::ElementNeedle;

class TankdialRecords : public TankdialHost {};

// Looks at raw bytes, so padding counts too and a double of -0.0 would not pass.
bool AllZero(const void* p, std::size_t size) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < size; ++i)
    if (b[i] != 0) return false;
  return true;
}

// The list of gauges holds this one header and ends with null. The fields reserved as zero or for
// the host are checked without an Install in this test.
TEST_F(TankdialRecords, LinkageAndHeader) {
  const gauge::ModuleLinkage* linkage = module_->Linkage();
  EXPECT_EQ(linkage->id, 0x13u);
  EXPECT_EQ(linkage->module_init, linkage->module_deinit) << "one empty routine serves both";
  EXPECT_TRUE(AllZero(linkage->zero, sizeof linkage->zero));
  EXPECT_EQ(linkage->gauges[0], tree_.header);
  EXPECT_EQ(linkage->gauges[1], nullptr);

  const gauge::GaugeHeader* h = tree_.header;
  EXPECT_EQ(h->version, 610u);
  EXPECT_STREQ(h->name, "Dual_Fuel_Q_RIGHT_pct_ms");
  EXPECT_EQ(h->element_list[0], &tree_.root->header);
  EXPECT_EQ(h->zero, 0u);
  EXPECT_EQ(h->default_size_mm, 57u);
  EXPECT_TRUE(AllZero(h->host, sizeof h->host));
}

// Expected values are written out as plain numbers rather than taken from the layout constants, so
// a change to a shared constant shows up here.
TEST_F(TankdialRecords, ElementTreeInOrder) {
  struct Expected {
    std::uint32_t kind, bitmap;
    int x, y, pivot_x, pivot_y;
    std::uint32_t flags;
    bool fuel_failures;
  } const want[] = {
      {0, 102, 0, 0, 0, 0, 1, true},       // fuel dial face, the root
      {1, 104, 223, 150, 5, 5, 3, true},   // aux-tank needle
      {1, 104, 70, 150, 5, 5, 3, true},    // main-tank needle
      {0, 103, 219, 95, 0, 0, 0, false},   // AUX label
      {0, 101, 45, 92, 0, 0, 0, false},    // MAIN label
  };
  // Stops the test on a wrong count, as the loops below index entries 0 to 4.
  ASSERT_EQ(tree_.draw_order.size(), 5u);
  ElementHeader* const* children = tree_.root->header.children;
  // Entry 0 of the draw order is the root, so child i is entry i + 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(children[i], tree_.draw_order[i + 1]) << i;
  EXPECT_EQ(children[4], nullptr);

  const gauge::FailureEntry* fuel = tree_.root->header.failures;
  ASSERT_NE(fuel, nullptr);
  // Three words per entry: key 1 with action 2, key 10 with action 1, then an entry of zeros.
  // Comparing the memory checks the layout along with the values.
  const std::uint32_t fuel_words[] = {1, 2, 0, 10, 1, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(fuel, fuel_words, sizeof fuel_words), 0);

  for (int i = 0; i < 5; ++i) {
    const ElementHeader* e = tree_.draw_order[i];
    const Expected& w = want[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(e->kind, w.kind);
    EXPECT_EQ(e->bitmap_id, w.bitmap);
    EXPECT_EQ(e->x, w.x);
    EXPECT_EQ(e->y, w.y);
    EXPECT_EQ(e->pivot_x, w.pivot_x);
    EXPECT_EQ(e->pivot_y, w.pivot_y);
    EXPECT_EQ(e->gauge, tree_.header);
    EXPECT_EQ(e->draw_flags, w.flags);
    // Compares addresses: the face and both needles must share one list, not hold equal copies,
    // and the labels have none.
    EXPECT_EQ(e->failures, w.fuel_failures ? fuel : nullptr);
    if (i > 0) {
      EXPECT_EQ(e->children, nullptr);
    }
    EXPECT_TRUE(AllZero(e->host_a, sizeof e->host_a) && e->host_b == 0 && AllZero(e->zero, sizeof e->zero));
  }
}

// The tables are spelled out in their stored order, the aux scale rising from 0 and the main scale
// falling from 100, each point with a last member of 0.
TEST_F(TankdialRecords, NeedlesAndTheirCalibrationTables) {
  struct Expected {
    const ElementNeedle* needle;
    std::uint32_t token;
    CalibrationPoint table[6];
  } const want[] = {
      {AuxNeedle(), 299,
       {{188, 219, 0, 0}, {169, 200, 12, 0}, {158, 180, 25, 0}, {154, 145, 50, 0}, {165, 108, 75, 0},
        {188, 85, 100, 0}}},
      {MainNeedle(), 297,
       {{108, 85, 100, 0}, {135, 110, 75, 0}, {147, 145, 50, 0}, {144, 181, 25, 0}, {134, 201, 12, 0},
        {111, 225, 0, 0}}},
  };
  for (const Expected& w : want) {
    const ElementNeedle* n = w.needle;
    SCOPED_TRACE(w.token);
    EXPECT_EQ(n->source.token, w.token);
    EXPECT_TRUE(n->source.host_a == 0 && n->source.host_b == 0 && n->source.value == 0.0);
    EXPECT_NE(n->value_callback, nullptr);
    EXPECT_TRUE(AllZero(n->zero, sizeof n->zero));
    EXPECT_EQ(n->needle_pair[0], 69);
    EXPECT_EQ(n->needle_pair[1], 8);
    EXPECT_EQ(n->calibration_count, 6u);
    EXPECT_EQ(n->max_degrees_per_tick, 6);
    // Covers all six points at once, including that last member.
    EXPECT_EQ(std::memcmp(n->calibration, w.table, sizeof w.table), 0) << "calibration table";
    EXPECT_TRUE(n->host_a == 0 && n->host_angle == 0 && n->host_value == 0 && AllZero(n->host_b, sizeof n->host_b));
  }
  EXPECT_NE(AuxNeedle()->calibration, MainNeedle()->calibration);
}

// Reads the trace of Install by position: entries 1 and 2 carry the addresses of the module's own
// variables, entry 3 that of the mouse list. A change in the order of the install calls breaks
// these indices.
TEST_F(TankdialRecords, MouseListAndCompanionVariables) {
  host_->Install(0);
  const auto& t = host_->Trace();
  // The trace keeps the address as a number. at() throws when an entry is absent, so a short trace
  // fails the test instead of reading past its end.
  const auto* mouse = reinterpret_cast<const gauge::MouseRect*>(t.at(3).args.at(0));
  const gauge::MouseRect want[] = {
      {1, 0, 0, 0, 0, -1, 42500, {0, 0, 0, 0}},
      {3, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
      {0, 0, 0, 0, 0, -1, 0, {0, 0, 0, 0}},
  };
  EXPECT_EQ(std::memcmp(mouse, want, sizeof want), 0);
  for (int i : {1, 2}) {
    const auto* v = reinterpret_cast<const gauge::TokenVariable*>(t.at(i).args.at(0));
    // The aux companion is bound before the main one, as in own_variables.
    EXPECT_EQ(v->token, i == 1 ? 300u : 298u);
    for (const ElementHeader* e : tree_.draw_order) {
      const auto* begin = reinterpret_cast<const char*>(e);
      // The pointer is to the header, but the range to test is the whole element, whose size
      // depends on its kind.
      const std::size_t size = e->kind == gauge::kNeedle ? sizeof(ElementNeedle) : sizeof(gauge::ElementStaticImage);
      const auto* at = reinterpret_cast<const char*>(v);
      EXPECT_FALSE(at >= begin && at < begin + size) << "a variable of the module's own lies outside every element";
    }
    EXPECT_TRUE(v->host_b == 0 && v->value == 0.0 && AllZero(v->host_c, sizeof v->host_c));
  }
}

}  // namespace
}  // namespace tankdial_test
