// The tests every module passes, each against its row, and what all modules
// share against the frame's rules. Each module's tests give its row with
// INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <ostream>

#include "module_host.h"
#include "module_row.h"

namespace gaugehost {

inline void PrintTo(const ModuleRow& row, std::ostream* out) { *out << row.module; }

class ModuleConformance : public ModuleHost, public ::testing::WithParamInterface<ModuleRow> {
 protected:
  ModuleConformance() : ModuleHost(GetParam()) {}
};

}  // namespace gaugehost
