// Handles, device contexts and GDI objects that give themselves back: each wrapper takes one in its
// constructor and releases it the way it was taken when it goes out of scope, so no early return
// leaks one. The one place where the weight tool gives any of them back.
#pragma once

#include <windows.h>

#include <utility>

namespace paxtrim {

// Whether a handle stands for none. A kernel object's calls answer none with null, a file's with
// INVALID_HANDLE_VALUE: both are none.
template <typename Handle>
bool IsNone(Handle handle) {
  return handle == nullptr;
}
inline bool IsNone(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }

// A handle held alone, given back by Release at the end of its owner's scope.
template <typename Handle, void (*Release)(Handle)>
class Scoped {
 public:
  Scoped() = default;
  explicit Scoped(Handle handle) : handle_(handle) {}
  ~Scoped() { Close(); }
  Scoped(Scoped&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Scoped& operator=(Scoped&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

  Handle Get() const { return handle_; }
  bool Valid() const { return !IsNone(handle_); }
  // Given back now rather than at the end of the scope.
  void Close() {
    if (Valid()) Release(handle_);
    handle_ = nullptr;
  }

 private:
  Handle handle_ = nullptr;
};

namespace release {
template <typename Object>
void GdiObject(Object object) {
  DeleteObject(object);
}
inline void KernelObject(HANDLE handle) { CloseHandle(handle); }
inline void FileSearch(HANDLE handle) { FindClose(handle); }
inline void MemoryDc(HDC dc) { DeleteDC(dc); }
inline void ScreenDc(HDC dc) { ReleaseDC(nullptr, dc); }
}  // namespace release

// GDI objects of the program's own making, which must not be selected into a device context by
// the time they go.
using ScopedFont = Scoped<HFONT, release::GdiObject<HFONT>>;
using ScopedBitmap = Scoped<HBITMAP, release::GdiObject<HBITMAP>>;
using ScopedBrush = Scoped<HBRUSH, release::GdiObject<HBRUSH>>;
using ScopedPen = Scoped<HPEN, release::GdiObject<HPEN>>;
// A kernel object's handle: a file or a mutex, say.
using ScopedHandle = Scoped<HANDLE, release::KernelObject>;
// A listing of a folder's names, from FindFirstFile.
using ScopedFileSearch = Scoped<HANDLE, release::FileSearch>;

// A memory device context like another one (null: like the screen).
class MemoryDc : public Scoped<HDC, release::MemoryDc> {
 public:
  explicit MemoryDc(HDC like = nullptr) : Scoped(CreateCompatibleDC(like)) {}
};

// The screen's device context.
class ScreenDc : public Scoped<HDC, release::ScreenDc> {
 public:
  ScreenDc() : Scoped(GetDC(nullptr)) {}
};

// A window's paint, from BeginPaint to EndPaint.
class PaintDc {
 public:
  explicit PaintDc(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &paint_)) {}
  ~PaintDc() { EndPaint(hwnd_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT paint_ = {};
  HDC dc_;
};

// An object selected into a device context, and the one it replaced put back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), replaced_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, replaced_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ replaced_;
};

// A device context's origin moved by (dx, dy), and put back where it was.
class ViewportShift {
 public:
  ViewportShift(HDC dc, int dx, int dy) : dc_(dc) { OffsetViewportOrgEx(dc, dx, dy, &previous_); }
  ~ViewportShift() { SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr); }
  ViewportShift(const ViewportShift&) = delete;
  ViewportShift& operator=(const ViewportShift&) = delete;

 private:
  HDC dc_;
  POINT previous_ = {0, 0};
};

}  // namespace paxtrim
