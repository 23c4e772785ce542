// The test kit itself: each test gets the module as loaded, inside bounds that
// can tell the module's addresses from anything else.
#include "module_host.h"
#include "testdial_row.h"

namespace gaugehost {
namespace {

class ModuleFixture : public ModuleHost {
 protected:
  ModuleFixture() : ModuleHost(testdial_test::kRow) {}
};

void NotOfTheModule() {}

TEST_F(ModuleFixture, BoundsHoldTheModuleAndNothingElse) {
  const ModuleImage& image = module_->Image();
  const int on_the_stack = 0;
  const auto on_the_heap = std::make_unique<int>(0);
  EXPECT_TRUE(image.Contains(tree_.header, sizeof *tree_.header));
  EXPECT_TRUE(image.Contains(module_->Imports(), sizeof(gauge::ModuleImports)));
  EXPECT_FALSE(image.Contains(&on_the_stack, sizeof on_the_stack));
  EXPECT_FALSE(image.Contains(on_the_heap.get(), sizeof(int)));
  EXPECT_FALSE(image.Contains(this, sizeof *this));

  EXPECT_TRUE(image.IsCode(reinterpret_cast<const void*>(tree_.header->install)));
  EXPECT_TRUE(image.IsCode(reinterpret_cast<const void*>(tree_.needles.at(0)->value_callback)));
  EXPECT_FALSE(image.IsCode(reinterpret_cast<const void*>(&NotOfTheModule)));
  EXPECT_FALSE(image.IsCode(tree_.header)) << "the records are data";
}

// Two tests that each leave the records as a run leaves them: in any order,
// each starts from the records as linked.
class ModuleFixtureEachTest : public ModuleFixture {
 protected:
  void ExpectAsLinkedThenRun() {
    EXPECT_EQ(tree_.root->image, nullptr);
    for (gauge::ElementNeedle* n : tree_.needles) {
      EXPECT_EQ(n->source.value, 0.0);
      EXPECT_EQ(n->host_angle, 0.0);
    }
    EXPECT_EQ(tree_.header->host[0], 0u);
    host_->SetValue(500, 90);
    host_->SetValue(501, 1);
    host_->Install(0);
    host_->Settle(20);
    ASSERT_NE(tree_.needles.at(0)->host_angle, 0.0);
    tree_.header->host[0] = 0xDEAD;  // as a host might, and left so
  }
};

TEST_F(ModuleFixtureEachTest, First) { ExpectAsLinkedThenRun(); }
TEST_F(ModuleFixtureEachTest, Second) { ExpectAsLinkedThenRun(); }

}  // namespace
}  // namespace gaugehost
