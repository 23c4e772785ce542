// The variables of tankdial's own: the readings look up the very records that
// install bound, and bind nothing more.
#include "tankdial_fixture.h"
#include "trace_checks.h"

namespace tankdial_test {
namespace {

using gaugehost::Args;

class TankdialTrace : public TankdialHost {};

TEST_F(TankdialTrace, ReadingsLookUpTheVariablesInstallBound) {
  host_->Install(0);
  const auto& t = host_->Trace();
  ASSERT_EQ(t.at(1).service, "variable initialize");
  ASSERT_EQ(t.at(2).service, "variable initialize");
  const std::uintptr_t aux = t[1].args.at(0), main = t[2].args.at(0);
  host_->ClearTrace();
  host_->Tick();
  Args looked_up;
  for (const gaugehost::TraceEntry& e : host_->Trace()) {
    EXPECT_NE(e.service, "variable initialize");
    if (e.service == "variable lookup") looked_up.push_back(e.args.at(0));
  }
  EXPECT_EQ(looked_up, (Args{aux, main}));
}

}  // namespace
}  // namespace tankdial_test
