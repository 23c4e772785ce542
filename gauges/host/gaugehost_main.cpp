// gaugehost: loads a gauge module, drives its panel cycle and writes what it draws.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "gauge_tree.h"
#include "module_loader.h"
#include "panel_host.h"
#include "png_file.h"
#include "scenario.h"

using namespace gaugehost;

namespace {

const char kUsage[] =
    "usage: gaugehost MODULE.gau GAUGE_NAME [options]\n"
    "  --set TOKEN=VALUE     value of a token variable from the first tick (repeatable)\n"
    "  --scenario FILE       values over ticks: lines \"TICK TOKEN=VALUE ...\"\n"
    "  --ticks N             ticks to run (default: the scenario's last tick + 1, at least 1)\n"
    "  --png FILE            the frame after the last tick\n"
    "  --frames PREFIX       one frame per tick: PREFIX000.png, PREFIX001.png, ...\n"
    "  --sheet TOKEN=V1,V2,..  contact sheet: the gauge settled at each value\n"
    "  --sheet-png FILE      where the contact sheet goes (default sheet.png)\n"
    "  --trace FILE          every panel service call, one per line ('-' for standard output)\n"
    "  --list                print the names of the module's gauges\n";

// A tick count of -1 means none was given, and Run then takes the length from the scenario.
struct Options {
  std::string module, gauge;
  Values values;
  Scenario scenario;
  int ticks = -1;
  std::string png, frames, sheet_token_values, sheet_png = "sheet.png", trace;
  bool list = false;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GaugeError("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Options may stand before, between or after the two positional arguments, the first of which is
// the module and the second the gauge. Every refusal is a GaugeError, which main answers with the
// usage text.
Options Parse(int argc, char** argv) {
  Options o;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and moves the loop past it, so that a value is not read
    // as an option or a name.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw GaugeError(a + " needs a value");
      return argv[++i];
    };
    if (a == "--set")
      ParseSetting(next(), &o.values);
    else if (a == "--scenario")
      o.scenario = ParseScenario(ReadText(next()));
    else if (a == "--ticks") {
      // The text is kept in a variable because the end pointer points into it.
      const std::string n = next();
      char* end = nullptr;
      o.ticks = static_cast<int>(std::strtol(n.c_str(), &end, 10));
      // A count such as "12x" stops at the x and is refused. An empty text reads as 0 and fails
      // the lower bound.
      if (*end != 0 || o.ticks < 1 || o.ticks > 100000) throw GaugeError("--ticks wants 1 to 100000");
    } else if (a == "--png")
      o.png = next();
    else if (a == "--frames")
      o.frames = next();
    else if (a == "--sheet")
      o.sheet_token_values = next();
    else if (a == "--sheet-png")
      o.sheet_png = next();
    else if (a == "--trace")
      o.trace = next();
    else if (a == "--list")
      o.list = true;
    else if (a.rfind("--", 0) == 0)
      throw GaugeError("unknown option " + a);
    else if (positional == 0)
      o.module = a, ++positional;
    else if (positional == 1)
      o.gauge = a, ++positional;
    else
      throw GaugeError("unexpected argument " + a);
  }
  // The empty message tells main to print the usage alone. Listing needs no gauge name.
  if (o.module.empty() || (o.gauge.empty() && !o.list)) throw GaugeError("");
  return o;
}

void Write(const std::string& path, const Canvas& canvas) {
  const imaging::Bytes png = imaging::EncodePngRgba(canvas.width, canvas.height, canvas.rgba);
  if (png.empty() || !imaging::WriteBytes(path, png)) throw GaugeError("cannot write " + path);
}

// One row of the contact sheet for "TOKEN=V1,V2,...".
std::vector<Canvas> SheetFrames(PanelHost& host, const std::string& setting) {
  // For "500=0,50" this gives the settings "500=0" and "500=50", each parsed as --set would parse
  // it. The host is not reset in between, so a needle travels on from the value before.
  const std::size_t eq = setting.find('=');
  if (eq == std::string::npos) throw GaugeError("--sheet wants TOKEN=V1,V2,...");
  std::vector<Canvas> frames;
  std::stringstream list(setting.substr(eq + 1));
  std::string value;
  while (std::getline(list, value, ',')) {
    Values one;
    ParseSetting(setting.substr(0, eq) + "=" + value, &one);
    for (const auto& [token, v] : one) host.SetValue(token, v);
    // Gives each needle up to 400 ticks to arrive; one that is still moving then is shown where it
    // stands.
    host.Settle(400);
    frames.push_back(host.Frame());
  }
  return frames;
}

// The order is fixed by the module's needs: services connected, module init, gauge install and
// initialize, the ticks, then kill and module deinit in reverse. The module is declared before the
// host, so it stays loaded until the host is gone.
int Run(const Options& o) {
  LoadedModule module(o.module);
  // Listing reads only the linkage, so it returns before any routine of the module is called from
  // here.
  if (o.list) {
    for (const std::string& name : GaugeNames(module.Image(), module.Linkage())) std::printf("%s\n", name.c_str());
    return 0;
  }
  PanelHost host(module.Image(), FindGauge(module.Image(), module.Linkage(), o.gauge), module);
  module.Connect(host.Services());
  for (const auto& [token, v] : o.values) host.SetValue(token, v);

  // Ticks count from 0, so a scenario whose last change is at tick 9 needs 10 of them.
  const int ticks = o.ticks > 0 ? o.ticks : o.scenario.LastTick() + 1;
  module.CallModuleInit();
  host.Install(0);
  host.Initialize();
  for (int tick = 0; tick < ticks; ++tick) {
    // Changes go in before the tick runs, so the frame of tick N already answers to the values
    // given for N.
    auto change = o.scenario.changes.find(tick);
    if (change != o.scenario.changes.end())
      for (const auto& [token, v] : change->second) host.SetValue(token, v);
    host.Tick();
    if (!o.frames.empty()) {
      char name[16];
      // Even a ten-digit tick with ".png" and the closing zero takes 15 bytes, which fits.
      std::snprintf(name, sizeof name, "%03d.png", tick);
      Write(o.frames + name, host.Frame());
    }
  }
  // Written before the contact sheet, which sets other values and moves the needles.
  if (!o.png.empty()) Write(o.png, host.Frame());
  if (!o.sheet_token_values.empty()) {
    const std::vector<Canvas> frames = SheetFrames(host, o.sheet_token_values);
    // Passes the number of frames up to a limit of 4: three frames give 3, nine give 4.
    Write(o.sheet_png, ContactSheet(frames, frames.size() <= 4 ? int(frames.size()) : 4, 8));
  }
  host.Kill();
  module.CallModuleDeinit();

  // Written after kill and deinit, so that the service calls they make are in the trace too.
  if (!o.trace.empty()) {
    std::FILE* out = o.trace == "-" ? stdout : std::fopen(o.trace.c_str(), "w");
    if (out == nullptr) throw GaugeError("cannot write " + o.trace);
    for (const TraceEntry& e : host.Trace()) std::fprintf(out, "%s\n", host.TraceText(e).c_str());
    if (out != stdout) std::fclose(out);
  }
  return 0;
}

}  // namespace

// Returns 2 for a command line that Parse refuses, with the usage text, 1 for a GaugeError while
// running, and 0 otherwise.
int main(int argc, char** argv) {
  Options options;
  try {
    options = Parse(argc, argv);
  } catch (const GaugeError& e) {
    if (*e.what()) std::fprintf(stderr, "gaugehost: %s\n", e.what());
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return Run(options);
  } catch (const GaugeError& e) {
    std::fprintf(stderr, "gaugehost: %s\n", e.what());
    return 1;
  }
}
