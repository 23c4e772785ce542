// The module's version resource, read the way Windows reads it.
#include <gtest/gtest.h>

#include "version_info.h"

namespace {

TEST(VersionResource, NamesTheProductAndVersionOneInUsEnglishUnicode) {
  const gaugehost::VersionInfo info(BOOSTDIAL_GAU);
  ASSERT_TRUE(info.Ok());

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectFixedVersion(info, 0x00010000u, 0u));

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectUsEnglishUnicode(info));

  EXPECT_STREQ(info.Text("ProductName"), "boostdial");
  EXPECT_STREQ(info.Text("FileVersion"), "1.0.0.0");
  EXPECT_STREQ(info.Text("ProductVersion"), "1.0.0.0");
}

}  // namespace
