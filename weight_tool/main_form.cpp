/*
 * Connects the form's controls to one array of weights, weights_, which holds the seats first and
 * the baggage places after them. The first activation loads the array from the config file, sets
 * the controls from it and reports a file that cannot be used. After that a seat click or slider
 * move changes one entry and refreshes the totals. Button2Click saves the array and closes the
 * window, after a question if the aircraft would be overweight.
 */
#include "main_form.h"

#include "aircraft_config.h"
#include "config_file_probe.h"
#include "form_texts.h"

namespace paxtrim {

const TMainForm::Handler TMainForm::kSeatClickHandlers[kSeatCount] = {
    &TMainForm::p1Click, &TMainForm::p2Click,  &TMainForm::p3Click,  &TMainForm::p4Click,
    &TMainForm::p5Click, &TMainForm::p6Click,  &TMainForm::p7Click,  &TMainForm::p8Click,
    &TMainForm::p9Click, &TMainForm::p10Click, &TMainForm::p11Click, &TMainForm::p12Click,
};

const TMainForm::Handler TMainForm::kSliderChangeHandlers[kBaggageCount] = {
    &TMainForm::vbNoseChange, &TMainForm::vbRearChange, &TMainForm::vblwChange, &TMainForm::vbrwChange,
};

TMainForm::TMainForm(const FormControls& controls, Desktop& desktop)
    : controls_(controls), desktop_(desktop), workingConfigPath_(paxtrim::ConfigPath(desktop.WorkingDirectory())) {
  const std::string programDirectory = desktop.ProgramDirectory();
  // Stays empty when the program's directory is unknown; ReportUnusableConfig then names only the
  // working directory's path.
  if (!programDirectory.empty()) besideProgramPath_ = paxtrim::ConfigPath(programDirectory);
  configPath_ = FindConfigPath(desktop.WorkingDirectory(), programDirectory);
}

void TMainForm::WindowActivated() {
  if (activated_) return;
  // Set before FormActivate runs, so an activation that arrives while its error box is open
  // returns at once. A second load would also discard the weights set since the first.
  activated_ = true;
  FormActivate();
}

void TMainForm::FormActivate() {
  InitStationTable();
  // Fills weights_, limits_ and loaded_, so it has to come before the two calls below, which read
  // them.
  LoadAircraftConfig();
  UpdatePassengerWeight();
  ReportUnusableConfig();
}

// Before the user sets a load that could not be saved, or would replace one unseen.
void TMainForm::ReportUnusableConfig() {
  if (!ConfigFileExists(configPath_)) {
    // A save file beside it that could not take its place: the user hears where the last save is.
    const std::string stranded = StrandedSaveFile(configPath_);
    if (!stranded.empty()) {
      desktop_.ShowErrorBox(texts::Formatted(texts::kErrorBoxFormat, ConfigWriteError(configPath_, stranded).what()));
    } else if (!besideProgramPath_.empty() && besideProgramPath_ != workingConfigPath_) {
      desktop_.ShowErrorBox(
          texts::Formatted(texts::kFindEitherErrorFormat, workingConfigPath_.c_str(), besideProgramPath_.c_str()));
    } else {
      desktop_.ShowErrorBox(texts::Formatted(texts::kFindErrorFormat, workingConfigPath_.c_str()));
    }
  } else if (loaded_ == ConfigFileContents::Status::kUnreadable) {
    desktop_.ShowErrorBox(texts::Formatted(texts::kReadErrorFormat, configPath_.c_str()));
  }
}

void TMainForm::Button2Click() {
  const std::optional<std::string> overweight = OverweightQuestion(limits_, TotalWeight(weights_));
  // Answering no leaves the form open with nothing saved, so the load can still be changed.
  if (overweight && !desktop_.AskYesNo(*overweight)) return;
  SaveAircraftConfig();
  desktop_.CloseWindow();
}

void TMainForm::InitStationTable() { paxtrim::InitStationTable(tails_); }

void TMainForm::LoadAircraftConfig() {
  const StationWeightsRead read = ReadStationWeights(configPath_);
  weights_ = read.weights;
  loaded_ = read.status;
  limits_ = read.limits;
  for (int i = 0; i < kSeatCount; ++i) controls_.seats[i]->SetChecked(weights_[i] > 0);
  // A slider that moves runs its change handler, which takes the clamped position as weight;
  // one that stays leaves the stored weight as it was.
  for (int b = 0; b < kBaggageCount; ++b) controls_.sliders[b]->SetPosition(weights_[kSeatCount + b]);
}

void TMainForm::SaveAircraftConfig() {
  SaveStationWeights(configPath_, weights_, tails_);
  desktop_.ShowFinishMessage(texts::kFinishMessage);
}

void TMainForm::UpdatePassengerWeight() {
  controls_.anzPges->SetCaption(PassengerLabelText(PassengerWeight(weights_)));
  UpdateTotalWeight();
}

void TMainForm::UpdateTotalWeight() { controls_.anzTotalW->SetCaption(TotalLabelText(TotalWeight(weights_))); }

std::int32_t TMainForm::RandomSeatWeight() { return paxtrim::RandomSeatWeight(desktop_.UtcTime()); }

void TMainForm::SeatClick(int seat) {
  // Ticking a seat draws a new weight from the clock, so clearing and ticking it again need not
  // bring back the loaded one.
  weights_[seat] = controls_.seats[seat]->Checked() ? RandomSeatWeight() : 0;
  UpdatePassengerWeight();
}

void TMainForm::BaggageChange(int baggage) {
  const int p = controls_.sliders[baggage]->Position();
  controls_.bigLabels[baggage]->SetCaption(BaggageLabelText(baggage, p));
  controls_.smallLabels[baggage]->SetCaption(BaggageSmallLabelText(p));
  // Baggage places follow the seats: with the twelve seats listed above, slider 2 writes
  // weights_[14].
  weights_[kSeatCount + baggage] = p;
  UpdatePassengerWeight();
}

}  // namespace paxtrim
