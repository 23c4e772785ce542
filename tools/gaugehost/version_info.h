// A module's version resource, read the way Windows reads it (link `version`).
#pragma once

#include <windows.h>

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

}  // namespace gaugehost
