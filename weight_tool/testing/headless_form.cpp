#include "headless_form.h"

#include "form_texts.h"

namespace paxtrim {

void HeadlessSlider::SetPosition(int value) {
  const int clamped = value < 0 ? 0 : value > kBaggageMax ? kBaggageMax : value;
  if (clamped == position) return;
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
  controls.anzPges = &anzPges;
  controls.anzTotalW = &anzTotalW;
  for (int b = 0; b < kBaggageCount; ++b) {
    controls.bigLabels[b] = &bigLabels[b];
    controls.smallLabels[b] = &smallLabels[b];
    controls.sliders[b] = &sliders[b];
    sliders[b].onChange = [this, b] { Run(TMainForm::kSliderChangeHandlers[b]); };
  }
  for (int i = 0; i < kBalanceFigures; ++i) controls.balance[i] = &balance[i];
  controls.centreMark = &centreMark;
  controls.emptyCentreMark = &emptyCentreMark;
  for (int i = 0; i < kSeatCount; ++i) {
    controls.seats[i] = &seats[i];
    seats[i].onClick = [this, i] { Run(TMainForm::kSeatClickHandlers[i]); };
  }
  form = std::make_unique<TMainForm>(controls, desktop, AircraftFile(workingDirectory, programDirectory));
}

void HeadlessWeightTool::Run(TMainForm::Handler handler) {
  RunEventHandler(desktop, [this, handler] { (form.get()->*handler)(); });
}

void HeadlessWeightTool::Activate() {
  RunEventHandler(desktop, [this] { form->WindowActivated(); });
}

void HeadlessWeightTool::ClickSeat(int seat) { seats[seat].Click(); }

void HeadlessWeightTool::MoveSlider(int baggage, int position) { sliders[baggage].SetPosition(position); }

void HeadlessWeightTool::PressSaveAndExit() { Run(&TMainForm::Button2Click); }

}  // namespace paxtrim
