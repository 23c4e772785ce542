// A module's version resource, read the way Windows reads it (link `version`),
// for the modules' version tests.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugehost {

class VersionInfo {
 public:
  explicit VersionInfo(const char* path) {
    DWORD ignored = 0;
    data_.resize(GetFileVersionInfoSizeA(path, &ignored));
    ok_ = !data_.empty() && GetFileVersionInfoA(path, 0, DWORD(data_.size()), data_.data());
  }
  bool Ok() const { return ok_; }

  // The value at `path`, and its size; null where there is none.
  template <class T>
  const T* Query(const char* path, UINT* size = nullptr) const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), path, &value, &length) || length == 0) return nullptr;
    if (size) *size = length;
    return static_cast<const T*>(value);
  }
  // A string of the US English, Unicode table; null where there is none.
  const char* Text(const char* name) const {
    return Query<char>((std::string("\\StringFileInfo\\040904B0\\") + name).c_str());
  }

 private:
  std::vector<char> data_;
  bool ok_ = false;
};

// The fixed block gives file and product the same version, `ms` and `ls` its two halves.
inline void ExpectFixedVersion(const VersionInfo& info, DWORD ms, DWORD ls) {
  const auto* fixed = info.Query<VS_FIXEDFILEINFO>("\\");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwFileVersionMS, ms);
  EXPECT_EQ(fixed->dwFileVersionLS, ls);
  EXPECT_EQ(fixed->dwProductVersionMS, ms);
  EXPECT_EQ(fixed->dwProductVersionLS, ls);
}

// One translation entry: US English with the Unicode code page.
inline void ExpectUsEnglishUnicode(const VersionInfo& info) {
  UINT length = 0;
  const auto* translation = info.Query<WORD>("\\VarFileInfo\\Translation", &length);
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);
}

}  // namespace gaugehost
