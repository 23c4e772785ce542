#include "program_title.h"

#include <gtest/gtest.h>

namespace paxtrim {
namespace {

TEST(ProgramTitle, FileNameUpToFirstDotWithLaterLettersLowered) {
  // clang-format off
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"C:\\Sim\\PAXTRIM.EXE", "Paxtrim"},
      {"C:\\Sim\\paxtrim.exe", "paxtrim"},
      {"D:\\a.b\\PaxTrim.v2.exe", "Paxtrim"},
      {"Z:/work/build/PAXTRIM", "Paxtrim"},
      {"PAXTRIM.EXE", "Paxtrim"},
      {"C:\\.hidden", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramTitle(c.path), c.title) << c.path;
  }
}

}  // namespace
}  // namespace paxtrim
