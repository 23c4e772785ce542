// The loaded module's address range, and checked following of the addresses
// its records hold: nothing is read that does not lie inside the image.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gaugehost {

struct GaugeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ModuleImage {
  struct Range {
    std::uintptr_t begin, end;
  };
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  std::uintptr_t code_begin = 0;  // executable part of the image
  std::uintptr_t code_end = 0;
  std::vector<Range> data;  // its writable sections, where the records lie

  bool Contains(const void* p, std::size_t size) const {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    return a >= begin && a <= end && size <= end - a;
  }
  bool IsCode(const void* p) const {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    return a != 0 && a >= code_begin && a < code_end;
  }
  // `size` bytes at `p`, all in one writable section.
  bool IsData(const void* p, std::size_t size) const {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    for (const Range& r : data)
      if (a >= r.begin && a <= r.end && size <= r.end - a) return true;
    return false;
  }

  // The record at `p`, or a GaugeError naming `what`.
  template <class T>
  T* Follow(T* p, const char* what) const {
    if (p == nullptr) throw GaugeError(std::string(what) + " is a null address");
    if (!Contains(p, sizeof(T))) throw GaugeError(std::string(what) + " lies outside the module (" + Hex(p) + ")");
    if (reinterpret_cast<std::uintptr_t>(p) % 4 != 0)
      throw GaugeError(std::string(what) + " is misaligned (" + Hex(p) + ")");
    return p;
  }
  // A zero-terminated text inside the image.
  std::string Text(const char* p, const char* what, std::size_t limit = 256) const;
  void Routine(const void* p, const char* what) const {
    if (!IsCode(p)) throw GaugeError(std::string(what) + " is not code of the module (" + Hex(p) + ")");
  }
  static std::string Hex(const void* p);
};

}  // namespace gaugehost
