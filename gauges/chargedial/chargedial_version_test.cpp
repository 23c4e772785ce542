// The version resource of the built chargedial.gau, as Windows reads it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chargedial {
namespace {

class VersionInfo {
 public:
  explicit VersionInfo(const char* path) {
    DWORD ignored = 0;
    data_.resize(GetFileVersionInfoSizeA(path, &ignored));
    ok_ = !data_.empty() && GetFileVersionInfoA(path, 0, DWORD(data_.size()), data_.data());
  }
  bool Ok() const { return ok_; }
  template <class T>
  const T* Query(const char* path) {
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(data_.data(), path, &value, &size) || size == 0) return nullptr;
    return static_cast<const T*>(value);
  }
  std::string Text(const char* name) {
    const char* text = Query<char>((std::string("\\StringFileInfo\\040904B0\\") + name).c_str());
    return text ? text : "(missing)";
  }

 private:
  std::vector<char> data_;
  bool ok_ = false;
};

TEST(ChargedialVersion, DescribesTheGaugeInUsEnglish) {
  VersionInfo info(CHARGEDIAL_GAU);
  ASSERT_TRUE(info.Ok());
  const auto* fixed = info.Query<VS_FIXEDFILEINFO>("\\");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  const auto* translation = info.Query<WORD>("\\VarFileInfo\\Translation");
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);
  EXPECT_EQ(info.Text("FileDescription"), "Flight Simulator 98 Gauge");
  EXPECT_EQ(info.Text("ProductName"), "chargedial");
  EXPECT_EQ(info.Text("FileVersion"), "1.0.0");
  EXPECT_EQ(info.Text("ProductVersion"), "1.0.0");
}

}  // namespace
}  // namespace chargedial
