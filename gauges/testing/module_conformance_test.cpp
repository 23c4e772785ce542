// Every module against its row: the records as the host finds them, the
// install and kill routines' calls, the bitmaps and the version resource.
#include <cstring>
#include <string>

#include "module_bitmap.h"
#include "module_conformance.h"
#include "trace_checks.h"
#ifdef _WIN32
#include "version_info.h"
#endif

namespace gaugehost {
namespace {

using gauge::ElementHeader;
using gauge::ElementNeedle;

// Taking the argument by reference keeps an array's type, so an array of four 32-bit words is
// compared over its full 16 bytes, not over the size of a pointer. The comparison is of bytes, so
// a double of -0.0 would not count as zero.
template <class T>
bool AllZero(const T& words) {
  const T zero{};
  return std::memcmp(&words, &zero, sizeof words) == 0;
}

TEST_P(ModuleConformance, LinkageLeadsToTheOneGaugeAndImportsThePanelServices) {
  const ModuleRow& row = GetParam();
  const gauge::ModuleLinkage& linkage = *module_->Linkage();
  EXPECT_EQ(linkage.id, 19u);
  // These two are asserted, not just expected, because both routines are called further down: a
  // pointer outside the module's code ends the test before the jump.
  ASSERT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(linkage.module_init)));
  ASSERT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(linkage.module_deinit)));
  EXPECT_EQ(linkage.module_init == linkage.module_deinit, row.one_init_routine);
  EXPECT_TRUE(AllZero(linkage.zero));
  EXPECT_EQ(linkage.gauges[0], tree_.header);
  EXPECT_EQ(linkage.gauges[1], nullptr);
  linkage.module_init();
  linkage.module_deinit();
  EXPECT_TRUE(host_->Trace().empty()) << "module init or deinit called a panel service";

  const gauge::ModuleImports& imports = *module_->Imports();
  EXPECT_EQ(imports.panels.id, 15u);
  // SetUp has already connected the host, so the table slot must hold that host's services by now.
  EXPECT_EQ(imports.panels.table, host_->Services());
  EXPECT_EQ(imports.end.id, 0u);
  EXPECT_EQ(imports.end.table, nullptr);
}

TEST_P(ModuleConformance, GaugeHeader) {
  const ModuleRow& row = GetParam();
  const gauge::GaugeHeader& h = *tree_.header;
  EXPECT_EQ(h.version, 610u);
  EXPECT_STREQ(h.name, row.gauge);
  EXPECT_EQ(h.element_list[0], &tree_.root->header);
  // The second slot is read only where the row says that a zero follows the root; for other
  // modules nothing is claimed about what lies there.
  if (row.element_list_ends_with_zero) {
    EXPECT_EQ(h.element_list[1], nullptr);
  }
  for (const void* r : Routines(h)) EXPECT_TRUE(module_->Image().IsCode(r));
  EXPECT_EQ(h.zero, 0u);
  EXPECT_EQ(h.default_size_mm, row.default_size_mm);
  EXPECT_TRUE(AllZero(h.host));
}

TEST_P(ModuleConformance, ElementsInDrawOrder) {
  const std::vector<ElementRow>& want = GetParam().elements;
  // Equal counts are asserted first because one index walks both lists below, and the row's
  // `parent` values are indices into this same order.
  ASSERT_EQ(tree_.draw_order.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i));
    const ElementHeader& e = *tree_.draw_order[i];
    const ElementRow& w = want[i];
    // Widening to 64 bits lets signed and unsigned fields share one vector without narrowing, and
    // a mismatch prints all seven values together.
    EXPECT_EQ((std::vector<std::int64_t>{e.kind, e.bitmap_id, e.x, e.y, e.pivot_x, e.pivot_y, e.draw_flags}),
              (std::vector<std::int64_t>{w.kind, w.bitmap_id, w.x, w.y, w.pivot_x, w.pivot_y, w.draw_flags}));
    EXPECT_EQ(e.gauge, tree_.header);
    EXPECT_TRUE(AllZero(e.host_a) && e.host_b == 0 && AllZero(e.zero));

    // The expected children are rebuilt from the rows' parents, in draw order. With parents -1, 0,
    // 0, 1, element 0 must list elements 1 and 2, element 1 must list element 3, and the last two
    // must have no list at all.
    std::vector<const ElementHeader*> children;
    for (std::size_t j = 0; j < want.size(); ++j)
      if (want[j].parent == static_cast<int>(i)) children.push_back(tree_.draw_order[j]);
    if (children.empty()) {
      EXPECT_EQ(e.children, nullptr);
    } else {
      ASSERT_NE(e.children, nullptr);
      for (std::size_t c = 0; c < children.size(); ++c) EXPECT_EQ(e.children[c], children[c]) << "child " << c;
      // The null right after the last expected child ends the list, so an extra child in the
      // module fails here.
      EXPECT_EQ(e.children[children.size()], nullptr);
    }

    if (w.failures.empty()) {
      EXPECT_EQ(e.failures, nullptr);
    } else {
      ASSERT_NE(e.failures, nullptr);
      for (std::size_t f = 0; f < w.failures.size(); ++f) {
        EXPECT_EQ((std::vector<std::uint32_t>{e.failures[f].key, e.failures[f].action, e.failures[f].zero}),
                  (std::vector<std::uint32_t>{w.failures[f].key, w.failures[f].action, 0}))
            << "failure " << f;
      }
      // A zero key ends the failure list; a module with more failures than its row shows a nonzero
      // key at this place.
      EXPECT_EQ(e.failures[w.failures.size()].key, 0u);
    }
  }
  for (const gauge::ElementStaticImage* image : tree_.images)
    EXPECT_TRUE(image->image == nullptr && AllZero(image->host));
}

TEST_P(ModuleConformance, NeedlesAndTheirCalibrationTables) {
  const std::vector<NeedleRow>& want = GetParam().needles;
  ASSERT_EQ(tree_.needles.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("needle " + std::to_string(i));
    const ElementNeedle& n = *tree_.needles[i];
    const NeedleRow& w = want[i];
    EXPECT_EQ(n.source.token, w.token);
    EXPECT_TRUE(n.source.host_a == 0 && n.source.host_b == 0 && n.source.value == 0.0 && AllZero(n.source.host_c));
    EXPECT_TRUE(module_->Image().IsCode(reinterpret_cast<const void*>(n.value_callback)));
    EXPECT_TRUE(AllZero(n.zero));
    EXPECT_EQ(n.needle_pair[0], w.needle_pair[0]);
    EXPECT_EQ(n.needle_pair[1], w.needle_pair[1]);
    EXPECT_EQ(n.max_degrees_per_tick, w.max_degrees_per_tick);
    // The count bounds the loop over the module's table, so a mismatch must stop the test before
    // any point is read.
    ASSERT_EQ(n.calibration_count, w.calibration.size());
    for (std::size_t p = 0; p < w.calibration.size(); ++p) {
      const gauge::CalibrationPoint& got = n.calibration[p];
      // Points are compared exactly, with no tolerance; 32-bit coordinates fit a double without
      // loss. The fourth value is the host's own field, still zero before install.
      EXPECT_EQ(
          (std::vector<double>{double(got.x), double(got.y), got.value, got.host}),
          (std::vector<double>{double(w.calibration[p].x), double(w.calibration[p].y), w.calibration[p].value, 0.0}))
          << "point " << p;
    }
    EXPECT_TRUE(n.host_angle == 0 && n.host_value == 0 && AllZero(n.host));
  }
}

TEST_P(ModuleConformance, InstallInstallsElementsBindsOwnVariablesThenTheMouseList) {
  const std::vector<std::uint32_t>& own = GetParam().own_variables;
  // Null here shows that the image record checked at the end was made by this install and is not
  // left from an earlier one.
  ASSERT_EQ(tree_.root->image, nullptr);
  const std::int32_t result = host_->Install(0x5EED);
  const auto& t = host_->Trace();
  // One element-list call, one call per own variable, then mouse-list install and register. With
  // two own variables that makes five entries, with the mouse-list install at index 3.
  ASSERT_EQ(t.size(), 3 + own.size());
  EXPECT_EQ(t[0].service, "element-list install");
  EXPECT_EQ(t[0].args, (Args{Root(), 0x5EED}));
  for (std::size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(t[1 + i].service, "variable initialize");
    EXPECT_EQ(t[1 + i].args.at(1), own[i]);
    // A variable of the module's own, not an element's source variable.
    const auto* at = reinterpret_cast<const char*>(t[1 + i].args.at(0));
    for (const ElementHeader* e : tree_.draw_order) {
      const auto* begin = reinterpret_cast<const char*>(e);
      // The kind decides how many bytes the element's record covers; whatever is not a needle is
      // measured as a static image.
      const std::size_t size = e->kind == gauge::kNeedle ? sizeof(ElementNeedle) : sizeof(gauge::ElementStaticImage);
      EXPECT_FALSE(at >= begin && at < begin + size) << "variable " << own[i] << " lies inside an element";
    }
  }
  std::string root_size;
  for (const BitmapRow& b : GetParam().bitmaps)
    if (b.id == tree_.root->header.bitmap_id) root_size = std::to_string(b.width) + "x" + std::to_string(b.height);
  // A failed assertion inside the helper returns only from the helper, so this wrapper is what
  // stops the test. The routine's own result must then be that of the last call, the mouse-list
  // register.
  ASSERT_NO_FATAL_FAILURE(ExpectMouseListInstall(t, 1 + own.size(), Header(), tree_.root->image, root_size));
  EXPECT_EQ(result, t.back().result);
}

TEST_P(ModuleConformance, KillUnregistersTheMouseListThenKillsTheElements) {
  host_->Install(0);
  // The list's address is known only from the install trace, as the first argument of the
  // mouse-list install, so it has to be read before the trace is cleared.
  const std::uintptr_t mouse = host_->Trace().at(1 + GetParam().own_variables.size()).args.at(0);
  host_->Tick();
  // ExpectKill wants exactly two entries, so what install and the tick recorded must go first.
  host_->ClearTrace();
  const std::int32_t result = host_->Kill();
  ExpectKill(host_->Trace(), result, mouse, Header(), Root());
}

TEST_P(ModuleConformance, MouseList) {
  const std::vector<MouseRow>& want = GetParam().mouse;
  host_->Install(0);
  const auto* list =
      reinterpret_cast<const gauge::MouseRect*>(host_->Trace().at(1 + GetParam().own_variables.size()).args.at(0));
  // The row includes its end entry, so the loop checks that one too. As the row's last kind must
  // be the end kind, the module's list is shown to end at the same index.
  for (std::size_t i = 0; i < want.size(); ++i) {
    const gauge::MouseRect& r = list[i];
    const MouseRow& w = want[i];
    EXPECT_EQ((std::vector<std::int64_t>{r.kind, r.x, r.y, r.width, r.height, r.cursor, r.help_id}),
              (std::vector<std::int64_t>{w.kind, w.x, w.y, w.width, w.height, -1, w.help_id}))
        << "entry " << i;
    EXPECT_TRUE(AllZero(r.unused)) << "entry " << i;
  }
  EXPECT_EQ(want.back().kind, gauge::kMouseEnd);
}

TEST_P(ModuleConformance, BitmapsKeepTheModuleRules) {
  for (const BitmapRow& b : GetParam().bitmaps) {
    SCOPED_TRACE("bitmap " + std::to_string(b.id));
    std::string error;
    const auto bitmap = module_->Bitmaps().Load(b.id, &error);
    ASSERT_TRUE(bitmap) << error;
    // An empty string means that the check found nothing to report.
    EXPECT_EQ(imaging::CheckModuleBitmap(*bitmap, {b.width, b.height, b.transparent_black, nullptr}), "");
    if (b.transparent_black) {
      EXPECT_TRUE(bitmap->at(0, 0).IsPureBlack()) << "a transparent corner";
    }
  }
  // The other direction: an element may name only a bitmap that the row lists, and so one loaded
  // above.
  for (const ElementHeader* e : tree_.draw_order) {
    bool carried = false;
    for (const BitmapRow& b : GetParam().bitmaps) carried = carried || b.id == e->bitmap_id;
    EXPECT_TRUE(carried) << "bitmap " << e->bitmap_id << " is not one of the module's";
  }
}

#ifdef _WIN32
TEST_P(ModuleConformance, VersionResourceInUsEnglishUnicode) {
  const VersionRow& want = GetParam().version;
  // The version is read from the module's file by its path, not through the module that SetUp
  // opened.
  const VersionInfo info(MODULE_FILE);
  ASSERT_TRUE(info.Ok());
  ASSERT_NO_FATAL_FAILURE(ExpectFixedVersion(info, want.version_ms, want.version_ls));
  ASSERT_NO_FATAL_FAILURE(ExpectUsEnglishUnicode(info));
  for (const auto& [name, value] : want.strings) EXPECT_STREQ(info.Text(name), value) << name;
}
#endif

}  // namespace
}  // namespace gaugehost
