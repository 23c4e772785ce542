// The version resource of the built chargedial.gau, as Windows reads it.
#include <gtest/gtest.h>

#include "version_info.h"

namespace chargedial {
namespace {

TEST(ChargedialVersion, DescribesTheGaugeInUsEnglish) {
  const gaugehost::VersionInfo info(CHARGEDIAL_GAU);
  ASSERT_TRUE(info.Ok());
  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectFixedVersion(info, 0x00010000u, 0u));
  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectUsEnglishUnicode(info));
  EXPECT_STREQ(info.Text("FileDescription"), "Flight Simulator 98 Gauge");
  EXPECT_STREQ(info.Text("ProductName"), "chargedial");
  EXPECT_STREQ(info.Text("FileVersion"), "1.0.0");
  EXPECT_STREQ(info.Text("ProductVersion"), "1.0.0");
}

}  // namespace
}  // namespace chargedial
