// Holds a running program at a call it makes of the system, as a debugger holds it: a breakpoint
// on the call's entry, so that a test can see the program's files between two of its steps, and
// end it there, every run at the same point.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace paxtrim::window_test {

// One call as it enters: its arguments, read from the program's stack.
class EnteredCall {
 public:
  EnteredCall(HANDLE process, DWORD stack) : process_(process), stack_(stack) {}
  // The argument numbered from 0.
  DWORD Argument(int n) const;
  // The wide text an argument points at, in UTF-8.
  std::string WideText(int n) const;

 private:
  HANDLE process_;
  DWORD stack_;
};

class CallStop {
 public:
  // Becomes the program's debugger; the program runs on until RunTo.
  CallStop(HANDLE process, DWORD processId);
  // Lets a program held at a call go on, and leaves it.
  ~CallStop();
  CallStop(const CallStop&) = delete;
  CallStop& operator=(const CallStop&) = delete;

  bool Attached() const { return attached_; }
  // Lets the program run to the `count`th call, from where it stands, of the kernel32 export
  // `function` for which `wanted` holds, and holds it at that call's entry; false where none came
  // within timeoutMs or the program ended.
  bool RunTo(const char* function, int count, const std::function<bool(const EnteredCall&)>& wanted,
             DWORD timeoutMs = 30000);
  // Ends the program where it is held, before the call it was held at runs.
  void Kill();
  // Why the last RunTo came back false.
  const std::string& Failure() const { return failure_; }

 private:
  bool Arm(DWORD address);
  void Disarm(DWORD address);
  // Lets the event the program waits on go, single-stepping past an armed address it stands at.
  void Release();

  HANDLE process_;
  DWORD processId_;
  bool attached_ = false;
  bool held_ = false;  // a breakpoint event not let go yet
  DEBUG_EVENT heldEvent_ = {};
  DWORD armed_ = 0;
  BYTE armedByte_ = 0;
  std::string failure_;
};

}  // namespace paxtrim::window_test
