// Figures for the host's renderer (frames per second of the 302 x 302 testdial
// gauge) and for a value callback with its variable lookup (ns per call).
#include <benchmark/benchmark.h>

#include "gauge_frame.h"
#include "gauge_tree.h"
#include "panel_host.h"
#include "renderer.h"
#include "module_host.h"
#include "testdial_row.h"
#include "testdial_values.h"

namespace gaugehost {
namespace {

// The host is built from the module's image, linkage and bitmaps, so the module must be declared
// first. It is then also destroyed last, after the host that refers to it.
struct Installed {
  std::unique_ptr<ModuleUnderTest> module = OpenModuleUnderTest(testdial_test::kRow);
  PanelHost host{module->Image(), FindGauge(module->Image(), module->Linkage(), "testdial"), module->Bitmaps()};
  Installed() {
    // The services have to be connected before Install, whose routine in the module reaches the
    // host through that table.
    module->Connect(host.Services());
    host.SetValue(500, 37);
    host.SetValue(501, 1);
    host.SetValue(502, 81);
    host.SetValue(503, 1);
    host.Install(0);
    host.Settle(100);
  }
  // The module's kill routine runs here while both members still exist.
  ~Installed() { host.Kill(); }
};

void BM_DrawFrame(benchmark::State& state) {
  Installed gauge;
  for (auto _ : state) {
    gauge.host.Draw();
    benchmark::DoNotOptimize(gauge.host.Frame().rgba.data());
    // Every service call adds a trace entry. Clearing past 4096 keeps memory from growing with the
    // number of iterations.
    if (gauge.host.Trace().size() > 4096) gauge.host.ClearTrace();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items/s = frames per second");
}
BENCHMARK(BM_DrawFrame);

void BM_Tick(benchmark::State& state) {
  Installed gauge;
  double value = 0;
  for (auto _ : state) {
    // Runs the value through 1 to 100, then 0, and round again, so that the target keeps changing.
    gauge.host.SetValue(500, value = value >= 100 ? 0 : value + 1);
    gauge.host.Tick();
    if (gauge.host.Trace().size() > 4096) gauge.host.ClearTrace();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tick);

void BM_DrawNeedleOnly(benchmark::State& state) {
  imaging::IndexedImage needle;
  needle.width = 120;
  needle.height = 9;
  needle.palette.resize(256);
  needle.palette[1] = {255, 255, 255};
  needle.indices.assign(120 * 9, 1);
  Canvas canvas;
  canvas.Reset(302, 302);
  double angle = 0;
  for (auto _ : state) {
    // Turning by 1.7 degrees each time spreads the cost over many angles instead of measuring one.
    DrawNeedle(canvas, needle, 151, 151, 10, 4, angle += 1.7, true);
    benchmark::DoNotOptimize(canvas.rgba.data());
  }
}
BENCHMARK(BM_DrawNeedleOnly);

// The services a callback may reach: only variable lookup does anything.
std::int32_t GAUGE_CALL Lookup(gauge::TokenVariable* variable) {
  variable->value = 1.0;
  return 1;
}

void BM_ValueCallback(benchmark::State& state) {
  gauge::PanelServices services{};
  services.variable_lookup = Lookup;
  gauge::PanelServices* saved = ImportTable.panels.table;
  // The callback looks its variable up through this binary's own ImportTable, so the table is
  // swapped for one that does almost nothing.
  ImportTable.panels.table = &services;
  gauge::TokenVariable source{testdial::kSweepToken, 0, 0, 0.0, {0, 0}};
  double raw = 0;
  for (auto _ : state) {
    source.value = raw;
    // Sweeps from -5 to 120 in steps of 0.5: 120 itself is used, then the value falls back to -5.
    raw = raw >= 120 ? -5 : raw + 0.5;
    benchmark::DoNotOptimize(testdial::SweepValue(&source));
  }
  // The services table is local to this function, so the pointer must not outlive it.
  ImportTable.panels.table = saved;
}
BENCHMARK(BM_ValueCallback);

}  // namespace
}  // namespace gaugehost

BENCHMARK_MAIN();
