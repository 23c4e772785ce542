// What TMainForm's handlers touch, so the same logic drives a real window or none.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "balance.h"
#include "station_table.h"

namespace paxtrim {

class Label {
 public:
  virtual ~Label() = default;
  virtual void SetCaption(const std::string& caption) = 0;
};

// A mark on the cabin's top view at a place in the aircraft.
class BalanceMark {
 public:
  virtual ~BalanceMark() = default;
  // None hides it.
  virtual void MoveTo(const std::optional<CabinPoint>& at) = 0;
};

class SeatToggle {
 public:
  virtual ~SeatToggle() = default;
  virtual bool Checked() const = 0;
  // Set from code: raises no click.
  virtual void SetChecked(bool checked) = 0;
};

class BaggageSlider {
 public:
  virtual ~BaggageSlider() = default;
  virtual int Position() const = 0;
  // Clamps to 0..400; raises the change event at once, and only if the position changed.
  virtual void SetPosition(int position) = 0;
};

// What the form needs of the platform besides its controls.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual UtcTimeOfDay UtcTime() = 0;
  virtual std::string WorkingDirectory() = 0;
  // The folder of the program's file; empty where there is none.
  virtual std::string ProgramDirectory() = 0;
  // Modal; returns when the user has dismissed it.
  virtual void ShowFinishMessage(const std::string& text) = 0;
  virtual void ShowErrorBox(const std::string& text) = 0;
  // Modal; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void CloseWindow() = 0;
};

struct FormControls {
  Label* anzPges = nullptr;
  Label* anzTotalW = nullptr;
  Label* bigLabels[kBaggageCount] = {};        // Label3, Label2, Label1, Label4
  Label* smallLabels[kBaggageCount] = {};      // anzNose, anzRear, anzLwing, anzRwing
  SeatToggle* seats[kSeatCount] = {};          // p1..p12
  BaggageSlider* sliders[kBaggageCount] = {};  // vbNose, vbRear, vblw, vbrw
  Label* balance[kBalanceFigures] = {};        // anzWeight, anzCG, anzCGLateral, anzFuel
  BalanceMark* centreMark = nullptr;           // markCG, the load's centre of gravity
  BalanceMark* emptyCentreMark = nullptr;      // markEmptyCG, the empty aircraft's
};

// The event loop's part: an error that escapes a handler ends it and is shown
// with a full stop added; the program carries on.
void RunEventHandler(Desktop& desktop, const std::function<void()>& handler);

}  // namespace paxtrim
