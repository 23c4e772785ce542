// Drives a running paxtrim.exe as a user would: real mouse and key input through
// SendInput, and reads back what its windows show.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "picture.h"

namespace paxtrim::window_test {

// Handles the messages sent to this thread's windows.
void PumpMessages();
// Waits up to timeoutMs for the condition; true if it came.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

std::string WindowText(HWND hwnd);
std::string ClassName(HWND hwnd);
// A window's top-left within its top-level window's client area.
POINT PositionInClient(HWND hwnd);

class Session {
 public:
  // Starts paxtrim.exe (the one beside this program unless given) in the directory and waits for
  // its window, and for it or a message box of the program to come to the front.
  explicit Session(const std::string& directory, int showCommand = SW_SHOWNORMAL, const std::string& program = "");
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  HWND Window() const { return window_; }
  HANDLE Process() const { return process_.hProcess; }
  DWORD ProcessId() const { return process_.dwProcessId; }
  HWND Control(int id) const;
  std::string Text(int id) const { return WindowText(Control(id)); }
  bool Checked(int seat) const;
  int SliderPosition(int slider) const;
  HWND Focus() const;
  // Paths of the DLLs the program has loaded.
  std::vector<std::string> Modules() const;

  // Lets the program handle the input sent so far.
  void Settle() const;

  // A visible message box of the program, or null.
  HWND MessageBox() const;
  HWND WaitForMessageBox() const;

  bool WaitForExit(int timeoutMs = 5000) const;
  bool Running() const;
  // Ends the program at once, as a crash or a power cut would, and waits until it has gone.
  void Kill() const;

  // PNG of the window, frame and all, under the screenshot directory.
  void Screenshot(const std::string& name) const;
  // The screen's pixels of a rectangle of the window's client area, row by row.
  std::vector<COLORREF> Pixels(const RECT& area) const;
  // A picture from paxtrim.exe's resources, its 100 % PNG file decoded; empty where there is none.
  paxtrim::Picture Picture(int id) const;

  // Sends the window a message whose lParam points at size bytes of data, which the program may
  // change; they are read back into data.
  LRESULT SendWithData(UINT message, WPARAM wParam, void* data, std::size_t size) const;

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

// The paxtrim.exe beside this program.
std::string ProgramPath();
// The names of the DLLs a program's file imports from, as its import table has them.
std::vector<std::string> ImportedDlls(const std::string& program);
// Starts a program in the directory and waits for its end: its exit code, or -1 if it is still
// running after timeoutMs (it is then stopped).
int RunToEnd(const std::string& program, const std::string& directory, int timeoutMs);
// The visible top-level windows of a class, of every program.
std::vector<HWND> TopLevelWindows(const char* className);

// Input, in screen coordinates or relative to a window's client area.
void MoveMouse(POINT screen);
void MouseButton(bool down);
void Click(HWND hwnd, int x, int y);
// Clicks until `done` holds, a second apart: a click that comes before the window is on the
// display (a busy machine) is lost to the desktop.
bool ClickUntil(HWND hwnd, int x, int y, const std::function<bool()>& done);
void ClickCentre(HWND hwnd);
void DoubleClickScreen(POINT screen);
// The centres of the caption buttons the frame draws: close, then the maximise and minimise boxes.
POINT CaptionButton(HWND window, int fromRight);
void PressKey(WORD vk);
// A key held down until the keyboard has repeated it `repeats` times, then let go: each repeat is
// a key-down of a key already down, as the system's auto-repeat sends it.
void HoldKey(WORD vk, int repeats);
// Notches of the wheel at the pointer, away from the user when positive.
void TurnWheel(int notches);
void PressKeys(std::initializer_list<WORD> chord);  // held in order, released in reverse

// The message box's text, its buttons' texts, and whether it shows an icon.
struct MessageBoxContents {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;
  bool icon = false;
};
MessageBoxContents ReadMessageBox(HWND box);

// Pixels of a rectangle of a picture, row by row.
std::vector<COLORREF> PicturePixels(const paxtrim::Picture& picture, const RECT& area);

// Files, by Windows path in UTF-8.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);
// A fresh, empty folder for one test under the work folder.
std::string FreshFolder(const std::string& name);

}  // namespace paxtrim::window_test
