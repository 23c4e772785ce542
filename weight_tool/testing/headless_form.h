// The weight tool without a window, for the tests: controls and a desktop in memory, wired to
// TMainForm as the window wires its own: a seat's click flips it and then runs its handler, a
// slider's change runs its handler, and an error out of the user's action goes to an error box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form_controls.h"
#include "main_form.h"

namespace paxtrim {

class HeadlessLabel : public Label {
 public:
  explicit HeadlessLabel(std::string caption) : caption(std::move(caption)) {}
  void SetCaption(const std::string& text) override { caption = text; }
  std::string caption;
};

class HeadlessSeatToggle : public SeatToggle {
 public:
  bool Checked() const override { return checked; }
  void SetChecked(bool value) override { checked = value; }
  void Click() {  // as the user does: flip, then raise the click
    checked = !checked;
    if (onClick) onClick();
  }
  bool checked = false;
  std::function<void()> onClick;
};

class HeadlessMark : public BalanceMark {
 public:
  void MoveTo(const std::optional<CabinPoint>& to) override { at = to; }
  std::optional<CabinPoint> at;
};

class HeadlessSlider : public BaggageSlider {
 public:
  int Position() const override { return position; }
  void SetPosition(int value) override;
  int position = 0;
  int changes = 0;
  std::function<void()> onChange;
};

class HeadlessDesktop : public Desktop {
 public:
  UtcTimeOfDay UtcTime() override { return now; }
  std::string WorkingDirectory() override { return workingDirectory; }
  std::string ProgramDirectory() override { return programDirectory; }
  void ShowFinishMessage(const std::string& text) override { finishMessages.push_back(text); }
  void ShowErrorBox(const std::string& text) override { errorBoxes.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  void CloseWindow() override { closed = true; }

  UtcTimeOfDay now;
  std::string workingDirectory;
  std::string programDirectory;
  std::vector<std::string> finishMessages;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> questions;
  bool answer = true;  // to every question
  bool closed = false;
};

// One run of the tool: the window's controls with their layout captions, and its form.
class HeadlessWeightTool {
 public:
  explicit HeadlessWeightTool(const std::string& workingDirectory, UtcTimeOfDay now = {},
                              const std::string& programDirectory = "");

  void Activate();
  void ClickSeat(int seat);                    // 0..11 for p1..p12
  void MoveSlider(int baggage, int position);  // as the user drags it
  void PressSaveAndExit();

  HeadlessDesktop desktop;
  HeadlessLabel anzPges, anzTotalW;
  HeadlessLabel bigLabels[kBaggageCount];
  HeadlessLabel smallLabels[kBaggageCount];
  HeadlessSeatToggle seats[kSeatCount];
  HeadlessSlider sliders[kBaggageCount];
  HeadlessLabel balance[kBalanceFigures];
  HeadlessMark centreMark, emptyCentreMark;
  std::unique_ptr<TMainForm> form;

 private:
  std::function<void()> Event(Slot slot);
  void Run(const std::function<void()>& action);
};

}  // namespace paxtrim
