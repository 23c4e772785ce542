// The install and kill routines of tankdial, seen through the host's trace.
#include "tankdial_fixture.h"
#include "trace_checks.h"

namespace tankdial_test {
namespace {

using gaugehost::Args;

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
  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectMouseListInstall(t, 3, Header(), tree_.root->image));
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
  gaugehost::ExpectKill(t, result, mouse, Header(), Root());
}

}  // namespace
}  // namespace tankdial_test
