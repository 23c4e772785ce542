// What a gauge module sets, as one row per module, written once beside the
// module and read by every test that checks the built module against it. Rows
// name their fields; a field with a default may be left out where it is 0 or empty.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace gaugehost {

struct BitmapRow {
  std::uint32_t id;
  const char* file;  // in the module's art/, which its .rc builds in under `id`
  int width, height;
  bool transparent_black;  // drawn with draw flag 1: pure black at its corners
};

struct FailureRow {
  std::uint32_t key, action;
};

// Elements in draw order; `parent` is the draw-order index of the element whose
// children list holds this one (-1 for the root).
struct ElementRow {
  std::uint32_t kind, bitmap_id;
  std::int32_t x, y, pivot_x = 0, pivot_y = 0;
  std::uint32_t draw_flags;
  int parent;
  std::vector<FailureRow> failures = {};  // empty: no failure list
};

struct CalibrationRow {
  std::int32_t x, y;
  double value;
};

// Needles in draw order.
struct NeedleRow {
  std::uint32_t token;
  std::int32_t needle_pair[2];
  std::int32_t max_degrees_per_tick;
  std::vector<CalibrationRow> calibration;
};

struct MouseRow {
  std::uint32_t kind;
  std::int32_t x = 0, y = 0, width = 0, height = 0;
  std::uint32_t help_id = 0;
};

struct VersionRow {
  std::uint32_t version_ms, version_ls;  // file and product version alike
  std::vector<std::pair<const char*, const char*>> strings;
};

struct ModuleRow {
  const char* module;
  const char* gauge;
  std::uint32_t default_size_mm;
  bool element_list_ends_with_zero;
  bool one_init_routine;  // one empty routine serves as module init and deinit
  std::vector<BitmapRow> bitmaps;
  std::vector<ElementRow> elements;
  std::vector<NeedleRow> needles;
  std::vector<MouseRow> mouse;
  std::vector<std::uint32_t> own_variables;  // tokens, bound at install in this order
  VersionRow version;
};

}  // namespace gaugehost
