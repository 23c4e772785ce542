// The version resource of the built module, read as Windows reads it.
#include <gtest/gtest.h>

#include "version_info.h"

namespace {

TEST(TankdialVersion, NamesTheModuleAtVersion2001) {
  const gaugehost::VersionInfo info(TANKDIAL_GAU);
  ASSERT_TRUE(info.Ok());

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectFixedVersion(info, 0x00020000u, 0x00000001u));

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectUsEnglishUnicode(info));

  EXPECT_STREQ(info.Text("FileDescription"), "tankdial");
  EXPECT_STREQ(info.Text("InternalName"), "tankdial");
  EXPECT_STREQ(info.Text("OriginalFilename"), "tankdial.gau");
  EXPECT_STREQ(info.Text("FileVersion"), "2.0.0.1");
  EXPECT_STREQ(info.Text("ProductVersion"), "2.0.0.1");
}

}  // namespace
