// One window per Aircraft.cfg: a second start on the same file brings the first one's window to
// the front instead, so that no older window can later save over a newer one's load.
#pragma once

#include <windows.h>

#include <string>

#include "scoped_win.h"

namespace paxtrim::window {

// The class of the weight tool's window.
inline constexpr wchar_t kMainWindowClass[] = L"TMainForm";

class ConfigClaim {
 public:
  // path: the Aircraft.cfg this run uses, UTF-8.
  explicit ConfigClaim(const std::string& path);
  ConfigClaim(const ConfigClaim&) = delete;
  ConfigClaim& operator=(const ConfigClaim&) = delete;

  // False if another run holds the file.
  bool Held() const { return held_; }
  // Marks this run's window as the one of the file.
  void MarkWindow(HWND hwnd) const;
  // Brings the other run's window to the front, restored if minimised; waits a moment for it to
  // open. False if none came.
  bool BringOtherWindowForward() const;

 private:
  std::wstring key_;
  ScopedHandle mutex_;
  bool held_ = false;
};

}  // namespace paxtrim::window
