// The version resource of the built module, read as Windows reads it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TankdialVersion, NamesTheModuleAtVersion2001) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(TANKDIAL_GAU, &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(TANKDIAL_GAU, 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                             &length));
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
    char* text = nullptr;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + s.field;
    ASSERT_TRUE(VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) << s.field;
    EXPECT_STREQ(text, s.value) << s.field;
  }
}

}  // namespace
