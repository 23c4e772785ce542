// Checks on the host's trace shared by the install and kill tests of every
// gauge: the frame's mouse-list calls look the same whatever the module.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "panel_host.h"

namespace gaugehost {

using Args = std::vector<std::uintptr_t>;

// t[at] installs the mouse list on the gauge header, sized from the image
// record element-list install made for the root (`root_size`, as "WxH"); t[at + 1] registers it.
inline void ExpectMouseListInstall(const std::vector<TraceEntry>& t, std::size_t at, std::uintptr_t header,
                                   const void* root_image, const std::string& root_size) {
  ASSERT_GT(t.size(), at + 1);
  EXPECT_EQ(t[at].service, "mouse-list install");
  ASSERT_EQ(t[at].args.size(), 3u);
  EXPECT_EQ(t[at].args[1], header);
  // Width and height come from the image record that element-list install made.
  EXPECT_EQ(t[at].args[2], reinterpret_cast<std::uintptr_t>(root_image) + 4);
  EXPECT_EQ(t[at].note, root_size);
  EXPECT_EQ(t[at + 1].service, "mouse-list register");
  EXPECT_EQ(t[at + 1].args, (Args{t[at].args[0], header}));
}

// The whole trace of a kill: the mouse list unregistered, then the elements
// killed, whose result the kill routine hands back.
inline void ExpectKill(const std::vector<TraceEntry>& t, std::int32_t result, std::uintptr_t mouse,
                       std::uintptr_t header, std::uintptr_t root) {
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].service, "mouse-list unregister");
  EXPECT_EQ(t[0].args, (Args{mouse, header}));
  EXPECT_EQ(t[1].service, "element-list kill");
  EXPECT_EQ(t[1].args, (Args{root}));
  EXPECT_EQ(result, t[1].result);
}

}  // namespace gaugehost
