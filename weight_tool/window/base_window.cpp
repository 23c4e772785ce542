/*
 * Routes window messages to a BaseWindow object through a pointer kept in the window's
 * GWLP_USERDATA. WindowProc stores it at WM_NCCREATE for the program's own classes, Subclass for a
 * system control; both paths end in HandleMessage, and Default passes a message on to the system.
 */
#include "base_window.h"

#include "subclass.h"

namespace paxtrim::window {

void BaseWindow::RegisterOwnClass(HINSTANCE instance, const wchar_t* name, HCURSOR cursor) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = cursor;
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

BaseWindow* BaseWindow::From(HWND hwnd) {
  return reinterpret_cast<BaseWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK BaseWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  BaseWindow* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<BaseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = From(hwnd);
  }
  // WM_GETMINMAXINFO can come before WM_NCCREATE, while no object is stored yet.
  return self ? self->HandleMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

void BaseWindow::Subclass(HWND hwnd) {
  hwnd_ = hwnd;
  // Must precede the change of procedure: SubclassProc uses the pointer without a null test.
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  systemProc_ = SubclassWindow(hwnd, SubclassProc);
}

LRESULT CALLBACK BaseWindow::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return From(hwnd)->HandleMessage(message, wParam, lParam);
}

LRESULT BaseWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
  return systemProc_ ? CallWindowProcW(systemProc_, hwnd_, message, wParam, lParam)
                     : DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace paxtrim::window
