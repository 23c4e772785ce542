// The install and kill routines of tankdial, seen through the host's trace.
#include "tankdial_fixture.h"

namespace tankdial_test {
namespace {

using Args = std::vector<std::uintptr_t>;

class TankdialTrace : public TankdialHost {};

TEST_F(TankdialTrace, InstallBindsAuxThenMainCompanionBeforeTheMouseList) {
  ASSERT_EQ(tree_.root->image, nullptr);
  const std::int32_t result = host_->Install(0x5A5A);
  const auto& t = host_->Trace();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].service, "element-list install");
  EXPECT_EQ(t[0].args, (Args{Root(), 0x5A5A}));
  EXPECT_EQ(t[1].service, "variable initialize");
  EXPECT_EQ(t[1].args.at(1), 300u);
  EXPECT_EQ(t[2].service, "variable initialize");
  EXPECT_EQ(t[2].args.at(1), 298u);
  EXPECT_EQ(t[3].service, "mouse-list install");
  ASSERT_EQ(t[3].args.size(), 3u);
  EXPECT_EQ(t[3].args[1], Header());
  EXPECT_EQ(t[3].args[2], reinterpret_cast<std::uintptr_t>(tree_.root->image) + 4);
  EXPECT_EQ(t[3].note, "302x302");
  EXPECT_EQ(t[4].service, "mouse-list register");
  EXPECT_EQ(t[4].args, (Args{t[3].args[0], Header()}));
  EXPECT_EQ(result, t[4].result);

  // The readings look up the very records that install bound, and bind nothing more.
  const std::uintptr_t aux = t[1].args[0], main = t[2].args[0];
  host_->ClearTrace();
  host_->Tick();
  Args looked_up;
  for (const gaugehost::TraceEntry& e : host_->Trace()) {
    EXPECT_NE(e.service, "variable initialize");
    if (e.service == "variable lookup") looked_up.push_back(e.args.at(0));
  }
  EXPECT_EQ(looked_up, (Args{aux, main}));
}

TEST_F(TankdialTrace, KillUnregistersTheMouseListThenKillsTheElements) {
  host_->Install(0);
  const std::uintptr_t mouse = host_->Trace().at(3).args.at(0);
  host_->Tick();
  host_->ClearTrace();
  const std::int32_t result = host_->Kill();
  const auto& t = host_->Trace();
  ASSERT_EQ(t.size(), 2u) << "kill releases no variable";
  EXPECT_EQ(t[0].service, "mouse-list unregister");
  EXPECT_EQ(t[0].args, (Args{mouse, Header()}));
  EXPECT_EQ(t[1].service, "element-list kill");
  EXPECT_EQ(t[1].args, (Args{Root()}));
  EXPECT_EQ(result, t[1].result);
}

}  // namespace
}  // namespace tankdial_test
