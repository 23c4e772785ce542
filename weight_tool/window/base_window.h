// A window as an object, in the shape of LearnWin32's BaseWindow: the object holds the window's
// state and hears its messages in HandleMessage, which hands each to a handler of its own.
#pragma once

#include <windows.h>

namespace paxtrim::window {

class BaseWindow {
 public:
  BaseWindow() = default;
  virtual ~BaseWindow() = default;
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  HWND Hwnd() const { return hwnd_; }

 protected:
  // The procedure of a window class of the program's own: the object, handed to CreateWindowEx as
  // its last argument, hears every message from WM_NCCREATE on.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // A class of the program's own, with that procedure.
  static void RegisterOwnClass(HINSTANCE instance, const wchar_t* name, HCURSOR cursor = nullptr);
  // A system control made this object's: it hears the control's messages from now on, and Default
  // hands them on to the control's own procedure.
  void Subclass(HWND hwnd);
  // A system control that this object stands for and whose messages it leaves to the system.
  void Adopt(HWND hwnd) { hwnd_ = hwnd; }

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) { return Default(message, wParam, lParam); }
  // What the system does with the message: the control's own procedure, or DefWindowProcW.
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static BaseWindow* From(HWND hwnd);

  HWND hwnd_ = nullptr;
  WNDPROC systemProc_ = nullptr;  // the control's own, under a subclassed one
};

}  // namespace paxtrim::window
