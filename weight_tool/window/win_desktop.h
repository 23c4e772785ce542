// What the form needs of Windows besides its controls.
#pragma once

#include <windows.h>

#include <string>

#include "form_controls.h"

namespace paxtrim::window {

// UTF-8, so that a folder name outside the ANSI code page comes through whole.
std::string WorkingDirectory();
// The folder of the program's file; empty where there is none.
std::string ProgramDirectory();

class WinDesktop : public Desktop {
 public:
  // title: the caption of the message boxes.
  WinDesktop(HWND window, std::string title) : window_(window), title_(std::move(title)) {}

  UtcTimeOfDay UtcTime() override;
  std::string WorkingDirectory() override;
  std::string ProgramDirectory() override;
  void ShowFinishMessage(const std::string& text) override;
  void ShowErrorBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void CloseWindow() override;

 private:
  HWND window_;
  std::string title_;
};

}  // namespace paxtrim::window
