// The shared gauge routines, seen through the host's trace of testdial.
#include <functional>

#include "module_host.h"
#include "testdial_row.h"
#include "trace_checks.h"

namespace gaugehost {
namespace {

// gtest builds a new fixture for each test, so a test that needs an installed gauge installs it
// itself.
class FrameTrace : public ModuleHost {
 protected:
  FrameTrace() : ModuleHost(testdial_test::kRow) {}
};

TEST_F(FrameTrace, InstallForwardsThenBindsOwnVariablesThenInstallsMouseList) {
  // The image pointer starts out null, so the value handed to the mouse-list check below was
  // written during install.
  ASSERT_EQ(tree_.root->image, nullptr);
  const std::int32_t result = host_->Install(7);
  const auto& t = host_->Trace();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].service, "element-list install");
  EXPECT_EQ(t[0].args, (Args{Root(), 7}));
  EXPECT_EQ(t[1].service, "variable initialize");
  // Tokens 501 and 503 come in list order. The needles' sources, 500 and 502, are not bound here,
  // and the count of five entries leaves no room for them.
  EXPECT_EQ(t[1].args.at(1), 501u);
  EXPECT_EQ(t[2].service, "variable initialize");
  EXPECT_EQ(t[2].args.at(1), 503u);
  ASSERT_NO_FATAL_FAILURE(ExpectMouseListInstall(t, 3, Header(), tree_.root->image, "302x302"));
  EXPECT_EQ(result, t[4].result);
}

TEST_F(FrameTrace, KillUnregistersMouseListBeforeKillingElements) {
  host_->Install(0);
  // Entry 3 is the mouse-list install, whose first argument is the rectangle list's address. It is
  // read before the trace is cleared, to compare with what kill hands back.
  const std::uintptr_t mouse = host_->Trace().at(3).args.at(0);
  host_->ClearTrace();
  const std::int32_t result = host_->Kill();
  ASSERT_NO_FATAL_FAILURE(ExpectKill(host_->Trace(), result, mouse, Header(), Root()));
  EXPECT_EQ(tree_.root->image, nullptr);
}

// Generate runs twice, with a phase whose top bit is set and with 0, to show that the argument
// passes through unaltered.
TEST_F(FrameTrace, EachOtherRoutineMakesItsOneCallAndHandsBackItsResult) {
  struct Case {
    const char* service;
    std::function<std::int32_t(PanelHost&)> call;
    Args args;
  };
  host_->Install(0);
  // clang-format off
  const Case cases[] = {
      {"element-list query", [](PanelHost& h) { return h.Query(); }, {Root()}},
      {"element-list initialize", [](PanelHost& h) { return h.Initialize(); }, {Root()}},
      {"element-list update", [](PanelHost& h) { return h.Update(); }, {Root()}},
      {"element-list generate", [](PanelHost& h) { return h.Generate(0xCAFE1234u); }, {Root(), 0xCAFE1234u}},
      {"element-list generate", [](PanelHost& h) { return h.Generate(0); }, {Root(), 0}},
      {"element-list draw", [](PanelHost& h) { return h.Draw(); }, {Root()}},
  };
  // clang-format on
  for (const Case& c : cases) {
    host_->ClearTrace();
    const std::int32_t result = c.call(*host_);
    std::vector<TraceEntry> own;
    // Update also traces variable lookups and value callbacks, so the count of one covers only
    // services whose names start with the two list prefixes.
    for (const TraceEntry& e : host_->Trace())
      if (e.service.rfind("element-list", 0) == 0 || e.service.rfind("mouse-list", 0) == 0) own.push_back(e);
    ASSERT_EQ(own.size(), 1u) << c.service;
    EXPECT_EQ(own[0].service, c.service);
    EXPECT_EQ(own[0].args, c.args) << c.service;
    EXPECT_EQ(result, own[0].result) << c.service;
  }
}

TEST_F(FrameTrace, ValueCallbacksLookUpTheirOwnVariables) {
  host_->Install(0);
  host_->SetValue(500, 40);
  host_->SetValue(501, 1);
  host_->SetValue(502, 60);
  host_->SetValue(503, 0);  // disabled: reads 0
  host_->ClearTrace();
  host_->Update();
  std::vector<std::string> seen;
  for (const TraceEntry& e : host_->Trace())
    seen.push_back(e.service + " " + std::to_string(e.args.back()) + (e.note.empty() ? "" : " " + e.note));
  // Each lookup stands before its callback's entry because the callback makes it while running.
  // With 501 at 1 the first needle reads 40; with 503 at 0 the second reads 0, although 502 holds
  // 60.
  EXPECT_EQ(seen, (std::vector<std::string>{"element-list update " + std::to_string(Root()), "variable lookup 501",
                                            "value callback 500 40", "variable lookup 503", "value callback 502 0"}));
}

}  // namespace
}  // namespace gaugehost
