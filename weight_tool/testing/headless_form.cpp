/*
 * Wires in-memory controls to a TMainForm and plays the user's actions on them. The constructor
 * enters each control under its slot, gives sliders and seats their event callbacks, and creates
 * the form last. Each action then goes through Run, which hands it to RunEventHandler together
 * with the desktop.
 */
#include "headless_form.h"

#include "form_texts.h"

namespace paxtrim {

void HeadlessSlider::SetPosition(int value) {
  // Clamped to 0..kBaggageMax, so -5 becomes 0; on a slider already at 0 that is no change, and
  // neither the counter nor the callback runs.
  const int clamped = value < 0 ? 0 : value > kBaggageMax ? kBaggageMax : value;
  if (clamped == position) return;
  // Stored before the callback, so that a handler asking for Position() gets the new value.
  position = clamped;
  ++changes;
  if (onChange) onChange();
}

HeadlessWeightTool::HeadlessWeightTool(const std::string& workingDirectory, UtcTimeOfDay now,
                                       const std::string& programDirectory)
    : anzPges(texts::kPassengerLayoutCaption),
      anzTotalW(texts::kTotalLayoutCaption),
      bigLabels{HeadlessLabel(texts::kBaggageLayoutCaptions[0]), HeadlessLabel(texts::kBaggageLayoutCaptions[1]),
                HeadlessLabel(texts::kBaggageLayoutCaptions[2]), HeadlessLabel(texts::kBaggageLayoutCaptions[3])},
      smallLabels{HeadlessLabel(texts::kSmallLabelLayoutCaption), HeadlessLabel(texts::kSmallLabelLayoutCaption),
                  HeadlessLabel(texts::kSmallLabelLayoutCaption), HeadlessLabel(texts::kSmallLabelLayoutCaption)},
      balance{HeadlessLabel(texts::kBalanceLayoutCaptions[0]), HeadlessLabel(texts::kBalanceLayoutCaptions[1]),
              HeadlessLabel(texts::kBalanceLayoutCaptions[2]), HeadlessLabel(texts::kBalanceLayoutCaptions[3])} {
  desktop.workingDirectory = workingDirectory;
  desktop.programDirectory = programDirectory;
  desktop.now = now;
  FormControls controls;
  controls.Put({Part::kPassengers, 0}, &anzPges);
  controls.Put({Part::kTotal, 0}, &anzTotalW);
  for (int b = 0; b < kBaggageCount; ++b) {
    controls.Put({Part::kBigLabel, b}, &bigLabels[b]);
    controls.Put({Part::kSmallLabel, b}, &smallLabels[b]);
    controls.Put({Part::kSlider, b}, &sliders[b]);
    // The form is still null here. The callback looks it up only when it runs, so no event may be
    // raised before the form is made below.
    sliders[b].onChange = Event({Part::kSlider, b});
  }
  for (int i = 0; i < kBalanceFigures; ++i) controls.Put({Part::kBalanceFigure, i}, &balance[i]);
  controls.Put({Part::kCentreMark, 0}, &centreMark);
  controls.Put({Part::kEmptyCentreMark, 0}, &emptyCentreMark);
  for (int i = 0; i < kSeatCount; ++i) {
    controls.Put({Part::kSeat, i}, &seats[i]);
    seats[i].onClick = Event({Part::kSeat, i});
  }
  form = std::make_unique<TMainForm>(controls, desktop, AircraftFile(workingDirectory, programDirectory));
}

// As in the window: the event runs its handler, and the user's action that raised it runs as one
// event of the loop.
std::function<void()> HeadlessWeightTool::Event(Slot slot) {
  const TMainForm::Handler handler = TMainForm::EventHandler(slot);
  // The callback keeps this, so the tool must stay at its address for as long as its controls can
  // raise events.
  return [this, handler] { (form.get()->*handler)(); };
}

void HeadlessWeightTool::Run(const std::function<void()>& action) { RunEventHandler(desktop, action); }

void HeadlessWeightTool::Activate() {
  Run([this] { form->WindowActivated(); });
}

void HeadlessWeightTool::ClickSeat(int seat) {
  // The flip and the seat's handler run inside one Run, as one user action.
  Run([this, seat] { seats[seat].Click(); });
}

void HeadlessWeightTool::MoveSlider(int baggage, int position) {
  Run([this, baggage, position] { sliders[baggage].SetPosition(position); });
}

// No control stands for the button in memory, so its handler is fetched by slot and run directly.
void HeadlessWeightTool::PressSaveAndExit() { Run(Event({Part::kSaveButton, 0})); }

}  // namespace paxtrim
