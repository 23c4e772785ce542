// The tests every module passes, each against its row, and what all modules
// share against the frame's rules. Each module's tests give its row and the
// opener of its module with INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <memory>
#include <ostream>

#include "module_fixture.h"
#include "module_row.h"

namespace gaugehost {

struct ConformanceRow : ModuleRow {
  std::unique_ptr<ModuleUnderTest> (*open)();
};

inline void PrintTo(const ConformanceRow& row, std::ostream* out) { *out << row.module; }

class ModuleConformance : public ModuleHostTest, public ::testing::WithParamInterface<ConformanceRow> {
 protected:
  ModuleConformance() : ModuleHostTest(GetParam().open, GetParam().gauge) {}
};

}  // namespace gaugehost
