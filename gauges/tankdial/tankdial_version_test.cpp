// The version resource of the built module, read as Windows reads it.
#include <gtest/gtest.h>

#include "version_info.h"

namespace {

TEST(TankdialVersion, NamesTheModuleAtVersion2001) {
  const gaugehost::VersionInfo info(TANKDIAL_GAU);
  ASSERT_TRUE(info.Ok());

  ASSERT_NO_FATAL_FAILURE(gaugehost::ExpectFixedVersion(info, 0x00020000u, 0x00000001u));

  UINT length = 0;
  const auto* translation = info.Query<WORD>("\\VarFileInfo\\Translation", &length);
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);

  const struct {
    const char* field;
    const char* value;
  } strings[] = {{"FileDescription", "tankdial"},
                 {"InternalName", "tankdial"},
                 {"OriginalFilename", "tankdial.gau"},
                 {"FileVersion", "2.0.0.1"},
                 {"ProductVersion", "2.0.0.1"}};
  for (const auto& s : strings) {
    const char* text = info.Text(s.field);
    ASSERT_NE(text, nullptr) << s.field;
    EXPECT_STREQ(text, s.value) << s.field;
  }
}

}  // namespace
