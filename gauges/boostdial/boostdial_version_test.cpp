// The module's version resource, read the way Windows reads it.
#include <gtest/gtest.h>

#include "version_info.h"

namespace {

TEST(VersionResource, NamesTheProductAndVersionOneInUsEnglishUnicode) {
  const gaugehost::VersionInfo info(BOOSTDIAL_GAU);
  ASSERT_TRUE(info.Ok());

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectFixedVersion(info, 0x00010000u, 0u));

  UINT length = 0;
  const auto* translation = info.Query<WORD>("\\VarFileInfo\\Translation", &length);
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);

  const std::pair<const char*, const char*> strings[] = {
      {"ProductName", "boostdial"}, {"FileVersion", "1.0.0.0"}, {"ProductVersion", "1.0.0.0"}};
  for (const auto& [key, want] : strings) {
    const char* value = info.Text(key);
    ASSERT_NE(value, nullptr) << key;
    EXPECT_STREQ(value, want) << key;
  }
}

}  // namespace
