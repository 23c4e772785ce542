// The chargedial module through the gauge host: its records, its routines'
// calls, the centre-zero conversion and the needle on the face.
#include <cmath>
#include <cstring>
#include <limits>

#include "chargedial_fixture.h"
#include "needle_motion.h"
#include "trace_checks.h"

namespace chargedial {
namespace {

using gaugehost::Args;
using gauge::CalibrationPoint;
using gauge::ElementHeader;

constexpr int kRootX = 9;
constexpr double kPi = 3.14159265358979323846;
constexpr double kInf = std::numeric_limits<double>::infinity();

template <class T>
bool AllZero(const T& words) {
  const T zero{};
  return std::memcmp(&words, &zero, sizeof words) == 0;
}

// Raw value of variable 352 to dial value, straight through the needle's callback.
TEST_F(ChargedialHost, CentreZeroConversion) {
  const struct {
    double raw, want;
  } cases[] = {
      {0, 0.0},
      {13107, 0.2},
      {-13107, -0.2},
      {1, 1 / 65535.0},  // not 65536
      {32767, 32767 / 65535.0},
      {-32767, -32767 / 65535.0},
      {32767.5, 0.5},
      {-32767.5, -0.5},
      {32768, 0.5},
      {65535, 0.5},
      {1e300, 0.5},
      {-32768, -0.5},
      {-1e300, -0.5},
      {kInf, 0.5},
      {-kInf, -0.5},
      {std::numeric_limits<double>::quiet_NaN(), -0.5},
      {-std::numeric_limits<double>::quiet_NaN(), -0.5},
  };
  gauge::TokenVariable& source = Needle()->source;
  for (const auto& c : cases) {
    source.value = c.raw;
    const double got = Needle()->value_callback(&source);
    EXPECT_EQ(got, c.want) << "raw " << c.raw;
    EXPECT_EQ(std::memcmp(&source.value, &c.raw, sizeof c.raw), 0) << "the callback wrote its variable";
  }
  EXPECT_TRUE(host_->Trace().empty()) << "the conversion called a panel service";
}

TEST_F(ChargedialHost, InstallMakesThreeCallsAndNoVariableInitialization) {
  ASSERT_EQ(tree_.root->image, nullptr);
  const std::int32_t result = host_->Install(0x5EED);
  const auto& t = host_->Trace();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].service, "element-list install");
  EXPECT_EQ(t[0].args, (Args{Root(), 0x5EED}));
  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectMouseListInstall(t, 1, Header(), tree_.root->image));
  EXPECT_EQ(result, t[2].result);
}

TEST_F(ChargedialHost, KillUnregistersMouseListThenKillsElements) {
  host_->Install(0);
  const std::uintptr_t mouse = host_->Trace().at(1).args.at(0);
  host_->ClearTrace();
  const std::int32_t result = host_->Kill();
  gaugehost::ExpectKill(host_->Trace(), result, mouse, Header(), Root());
}

TEST_F(ChargedialHost, UpdateCallsTheConversionAndNothingElse) {
  host_->Install(0);
  host_->SetValue(352, 13107);
  host_->ClearTrace();
  host_->Update();
  const auto& t = host_->Trace();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].service, "element-list update");
  EXPECT_EQ(t[1].service, "value callback");
  EXPECT_EQ(t[1].args, (Args{352}));
  EXPECT_EQ(t[1].note, "0.20000000000000001");
}

TEST_F(ChargedialHost, LinkageAndImportTable) {
  const gauge::ModuleLinkage& linkage = *module_->Linkage();
  EXPECT_EQ(linkage.id, 19u);
  EXPECT_NE(linkage.module_init, nullptr);
  EXPECT_NE(linkage.module_deinit, nullptr);
  EXPECT_NE(linkage.module_init, linkage.module_deinit) << "init and deinit are two routines";
  EXPECT_TRUE(AllZero(linkage.zero));
  EXPECT_EQ(linkage.gauges[0], tree_.header);
  EXPECT_EQ(linkage.gauges[1], nullptr);
  linkage.module_init();
  linkage.module_deinit();
  EXPECT_TRUE(host_->Trace().empty());

  const gauge::ModuleImports& imports = *module_->Imports();
  EXPECT_EQ(imports.panels.id, 15u);
  EXPECT_EQ(imports.panels.table, host_->Services());
  EXPECT_EQ(imports.end.id, 0u);
  EXPECT_EQ(imports.end.table, nullptr);
}

TEST_F(ChargedialHost, GaugeHeaderAndElementList) {
  const gauge::GaugeHeader& h = *tree_.header;
  EXPECT_EQ(h.version, 610u);
  EXPECT_STREQ(h.name, "chargedial");
  EXPECT_EQ(h.element_list[0], &tree_.root->header);
  EXPECT_EQ(h.element_list[1], nullptr);
  for (const void* r : gaugehost::Routines(h)) EXPECT_TRUE(module_->Image().IsCode(r));
  EXPECT_EQ(h.zero, 0u);
  EXPECT_EQ(h.default_size_mm, 57u);
  EXPECT_TRUE(AllZero(h.host));
}

// The fields both kinds of element begin with, as the module sets them.
struct Common {
  std::uint32_t kind, bitmap_id;
  std::int32_t x, y, pivot_x, pivot_y;
  std::uint32_t draw_flags;
};

void ExpectCommon(const ElementHeader& e, const Common& want, const gauge::GaugeHeader* header) {
  EXPECT_EQ((std::vector<std::int64_t>{e.kind, e.bitmap_id, e.x, e.y, e.pivot_x, e.pivot_y, e.draw_flags}),
            (std::vector<std::int64_t>{want.kind, want.bitmap_id, want.x, want.y, want.pivot_x, want.pivot_y,
                                       want.draw_flags}));
  EXPECT_TRUE(AllZero(e.host_a));
  EXPECT_EQ(e.gauge, header);
  EXPECT_EQ(e.host_b, 0u);
  EXPECT_TRUE(AllZero(e.zero));
  ASSERT_NE(e.failures, nullptr);
  EXPECT_EQ((std::vector<std::uint32_t>{e.failures[0].key, e.failures[0].action, e.failures[0].zero}),
            (std::vector<std::uint32_t>{1, 2, 0}));
  EXPECT_EQ(e.failures[1].key, 0u);
}

TEST_F(ChargedialHost, MeterFaceRecord) {
  ASSERT_EQ(tree_.draw_order.size(), 2u);
  const gauge::ElementStaticImage& face = *tree_.root;
  ExpectCommon(face.header, {0, 4096, 9, 0, 0, 0, 1}, tree_.header);
  ASSERT_NE(face.header.children, nullptr);
  EXPECT_EQ(face.header.children[0], &Needle()->header);
  EXPECT_EQ(face.header.children[1], nullptr);
  EXPECT_EQ(face.image, nullptr);
  EXPECT_TRUE(AllZero(face.host));
}

TEST_F(ChargedialHost, MeterNeedleRecordAndCalibrationTable) {
  const gauge::ElementNeedle& n = *Needle();
  ExpectCommon(n.header, {1, 8192, 151, 224, 1, 2, 3}, tree_.header);
  EXPECT_EQ(n.header.children, nullptr);
  EXPECT_EQ(n.header.failures, tree_.root->header.failures) << "face and needle share the meter failure list";

  EXPECT_EQ(n.source.token, 352u);
  EXPECT_EQ(n.source.host_a, 0u);
  EXPECT_EQ(n.source.host_b, 0u);
  EXPECT_EQ(n.source.value, 0.0);
  EXPECT_TRUE(AllZero(n.source.host_c));
  EXPECT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(n.value_callback)));
  EXPECT_TRUE(AllZero(n.zero));
  EXPECT_EQ(n.needle_pair[0], 125);
  EXPECT_EQ(n.needle_pair[1], 2);
  EXPECT_EQ(n.calibration_count, 3u);
  EXPECT_EQ(n.max_degrees_per_tick, 6);
  EXPECT_EQ(n.host_a, 0u);
  EXPECT_EQ(n.host_angle, 0.0);
  EXPECT_EQ(n.host_value, 0.0);
  EXPECT_TRUE(AllZero(n.host_b));

  const CalibrationPoint want[] = {{61, 116, -0.5, 0}, {151, 89, 0.0, 0}, {238, 116, 0.5, 0}};
  for (int i = 0; i < 3; ++i) {
    const CalibrationPoint& p = n.calibration[i];
    EXPECT_EQ((std::vector<double>{double(p.x), double(p.y), p.value, p.host}),
              (std::vector<double>{double(want[i].x), double(want[i].y), want[i].value, 0.0}))
        << "point " << i;
  }
}

TEST_F(ChargedialHost, MeterMouseList) {
  host_->Install(0);
  const auto* m = reinterpret_cast<const gauge::MouseRect*>(host_->Trace().at(1).args.at(0));
  const std::uint32_t kinds[] = {1, 3, 0}, help[] = {42264, 0, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i].kind, kinds[i]) << i;
    EXPECT_EQ((std::vector<std::int32_t>{m[i].x, m[i].y, m[i].width, m[i].height, m[i].cursor}),
              (std::vector<std::int32_t>{0, 0, 0, 0, -1}))
        << i;
    EXPECT_EQ(m[i].help_id, help[i]) << i;
    EXPECT_TRUE(AllZero(m[i].unused)) << i;
  }
}

double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// Whether the frame shows the white needle at dial pixel (x, y).
bool NeedleAt(const gaugehost::Canvas& frame, double x, double y) {
  const std::uint8_t* p = frame.At(kRootX + int(std::floor(x)), int(std::floor(y)));
  return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

TEST_F(ChargedialHost, NeedleAtEachCalibrationValuePointsAtItsPoint) {
  const struct {
    double raw;
    int point;
  } cases[] = {{-32767.5, 0}, {0, 1}, {32767.5, 2}, {-1e9, 0}, {1e9, 2}};
  host_->Install(0);
  for (const auto& c : cases) {
    host_->SetValue(352, c.raw);
    host_->Settle(100);
    const CalibrationPoint& p = Needle()->calibration[c.point];
    const double want = gaugehost::Direction(151, 224, p.x, p.y);
    EXPECT_LT(Gap(*host_->NeedleAngle(Needle()), want), 1e-9) << "raw " << c.raw;
    // The visible part runs from 57 to 125 pixels out along that direction.
    const double a = want * kPi / 180.0, dx = std::sin(a), dy = -std::cos(a);
    for (double r : {60.0, 90.0, 122.0})
      EXPECT_TRUE(NeedleAt(host_->Frame(), 151.5 + r * dx, 224.5 + r * dy)) << "raw " << c.raw << " r " << r;
    for (double r : {50.0, 129.0})
      EXPECT_FALSE(NeedleAt(host_->Frame(), 151.5 + r * dx, 224.5 + r * dy)) << "raw " << c.raw << " r " << r;
  }
}

TEST_F(ChargedialHost, NeedleTipAtZeroStandsUnderTheZeroMark) {
  host_->Install(0);
  host_->Tick();
  EXPECT_TRUE(NeedleAt(host_->Frame(), 151, 100));
  EXPECT_FALSE(NeedleAt(host_->Frame(), 151, 97));
}

TEST_F(ChargedialHost, FullSwingTakesFourteenTicksAtSixDegrees) {
  host_->Install(0);
  for (double from : {-32767.5, 32767.5}) {
    host_->SetValue(352, from);
    host_->Settle(100);
    host_->SetValue(352, -from);
    const double target =
        gaugehost::Direction(151, 224, Needle()->calibration[from < 0 ? 2 : 0].x, Needle()->calibration[from < 0 ? 2 : 0].y);
    int ticks = 0;
    for (double before = *host_->NeedleAngle(Needle()); Gap(before, target) > 1e-9 && ticks < 100; ++ticks) {
      host_->Tick();
      const double now = *host_->NeedleAngle(Needle());
      ASSERT_LE(Gap(now, before), 6.0 + 1e-9);
      before = now;
    }
    EXPECT_EQ(ticks, 14) << "from " << from;
  }
}

TEST_F(ChargedialHost, FrameHoldsTheFaceAtTheRootPosition) {
  host_->SetValue(352, -32767.5);  // needle clear of the right half
  host_->Install(0);
  host_->Tick();
  const gaugehost::Canvas& frame = host_->Frame();
  ASSERT_EQ(frame.width, kRootX + 302);
  ASSERT_EQ(frame.height, 302);
  std::string error;
  const auto face = module_->Bitmaps().Load(4096, &error);
  ASSERT_TRUE(face) << error;
  for (int y = 0; y < 302; ++y) {
    for (int x = 0; x < kRootX; ++x) ASSERT_EQ(frame.At(x, y)[3], 0) << x << ", " << y;
    for (int x = 160; x < 302; ++x) {
      const gaugebitmap::Rgb c = face->At(x, y);
      const std::uint8_t* p = frame.At(kRootX + x, y);
      if (c.IsPureBlack()) {
        ASSERT_EQ(p[3], 0) << x << ", " << y;
      } else {
        ASSERT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{c.r, c.g, c.b, 255})) << x << ", " << y;
      }
    }
  }
}

TEST_F(ChargedialHost, BitmapsKeepTheModuleRules) {
  const struct {
    std::uint32_t id;
    int width, height;
  } cases[] = {{4096, 302, 302}, {8192, 127, 5}};
  for (const auto& c : cases) {
    std::string error;
    const auto bitmap = module_->Bitmaps().Load(c.id, &error);
    ASSERT_TRUE(bitmap) << c.id << ": " << error;
    EXPECT_EQ(gaugebitmap::Check(*bitmap, {c.width, c.height, true, nullptr}), "") << c.id;
  }
}

}  // namespace
}  // namespace chargedial
