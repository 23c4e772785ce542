/*
 * Holds the form's logic: it loads the station weights on first activation, keeps them in step
 * with seats and sliders, and saves them on the button. weights_ is the state that everything
 * shares. Each change to it from a control runs through UpdatePassengerWeight, UpdateTotalWeight
 * and UpdateBalance, in that order, so the labels and marks match what would be saved. Handlers
 * use the control pointers without checking them, so all must be set before activation.
 */
#include "main_form.h"

#include <stdexcept>

#include "form_texts.h"

namespace paxtrim {

// clang-format off
const TMainForm::Handler TMainForm::kSeatClickHandlers[kSeatCount] = {
    &TMainForm::p1Click, &TMainForm::p2Click,  &TMainForm::p3Click,  &TMainForm::p4Click,
    &TMainForm::p5Click, &TMainForm::p6Click,  &TMainForm::p7Click,  &TMainForm::p8Click,
    &TMainForm::p9Click, &TMainForm::p10Click, &TMainForm::p11Click, &TMainForm::p12Click,
};
// clang-format on

const TMainForm::Handler TMainForm::kSliderChangeHandlers[kBaggageCount] = {
    &TMainForm::vbNoseChange,
    &TMainForm::vbRearChange,
    &TMainForm::vblwChange,
    &TMainForm::vbrwChange,
};

TMainForm::TMainForm(const FormControls& controls, Desktop& desktop, AircraftFile file)
    : controls_(controls), desktop_(desktop), file_(std::move(file)) {}

void TMainForm::WindowActivated() {
  // The flag is set before the work, so an activation that arrives while the error box is open
  // does not load the file again.
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

// The tails and the file come first because the labels are computed from them. The report comes
// last, as its modal box would hold up the rest.
void TMainForm::FormActivate() {
  InitStationTable();
  LoadAircraftConfig();
  UpdatePassengerWeight();
  ReportUnusableConfig();
}

// Before the user sets a load that could not be saved, or would replace one unseen.
void TMainForm::ReportUnusableConfig() {
  if (loaded_ == AircraftFile::Status::kDone) return;
  desktop_.ShowErrorBox(texts::Formatted(texts::kErrorBoxFormat, Problem(loaded_, true).c_str()));
}

// A status that leaves the switch by break gets the write error. An unreadable file is therefore
// "Unable to read" at start but "Unable to write to" on a save.
std::string TMainForm::Problem(AircraftFile::Status status, bool atStart) const {
  const char* path = file_.Path().c_str();
  switch (status) {
    case AircraftFile::Status::kMissing:
      // At start the user hears every place the tool looked in.
      if (atStart && !file_.BesideProgramPath().empty())
        return texts::Formatted(texts::kFindEitherErrorFormat, file_.WorkingPath().c_str(),
                                file_.BesideProgramPath().c_str());
      return texts::Formatted(texts::kFindErrorFormat, path);
    case AircraftFile::Status::kStrandedSaveFile:
      return texts::Formatted(texts::kMoveErrorFormat, file_.StrandedSaveFile().c_str(), path);
    case AircraftFile::Status::kUnreadable:
      if (atStart) return texts::Formatted(texts::kReadErrorFormat, path);
      break;
    case AircraftFile::Status::kDone:
    case AircraftFile::Status::kNotEditable:
    case AircraftFile::Status::kRefused:
      break;
  }
  return texts::Formatted(texts::kWriteErrorFormat, path);
}

// Answering No leaves the window open with nothing saved. A failed save throws, so CloseWindow is
// not reached and the user keeps the load.
void TMainForm::Button2Click() {
  const std::optional<std::string> overweight = OverweightQuestion(limits_, TotalWeight(weights_));
  if (overweight && !desktop_.AskYesNo(*overweight)) return;
  SaveAircraftConfig();
  desktop_.CloseWindow();
}

// The qualified name reaches the free function, which this member of the same name hides.
void TMainForm::InitStationTable() { paxtrim::InitStationTable(tails_); }

// All fields are stored before a control is touched, because a moving slider runs BaggageChange at
// once and that reads weights, limits and balance. A stored 1000 lb of baggage becomes 400 this
// way, while -5 with the slider already at 0 stays -5.
void TMainForm::LoadAircraftConfig() {
  const AircraftFile::Loaded read = file_.Load();
  weights_ = read.weights;
  loaded_ = read.status;
  limits_ = read.limits;
  balance_ = read.balance;
  // SetChecked raises no click, so a stored 170 is not replaced by a new random weight. A negative
  // weight shows as unchecked but is kept.
  for (int i = 0; i < kSeatCount; ++i) controls_.seats[i]->SetChecked(weights_[i] > 0);
  // A slider that moves runs its change handler, which takes the clamped position as weight;
  // one that stays leaves the stored weight as it was.
  for (int b = 0; b < kBaggageCount; ++b) controls_.sliders[b]->SetPosition(weights_[kSeatCount + b]);
}

// A failed save stops the handler; the event loop shows its error.
void TMainForm::SaveAircraftConfig() {
  const AircraftFile::Status saved = file_.Save(weights_, tails_);
  // Thrown before the finish message, so that message appears only after a completed save.
  if (saved != AircraftFile::Status::kDone) throw std::runtime_error(Problem(saved, false));
  desktop_.ShowFinishMessage(texts::kFinishMessage);
}

void TMainForm::UpdatePassengerWeight() {
  controls_.anzPges->SetCaption(PassengerLabelText(PassengerWeight(weights_)));
  UpdateTotalWeight();
}

void TMainForm::UpdateTotalWeight() {
  controls_.anzTotalW->SetCaption(TotalLabelText(TotalWeight(weights_)));
  UpdateBalance();
}

// The figures follow every change of the weights, which all end here.
void TMainForm::UpdateBalance() {
  const Balance balance = BalanceOf(limits_, balance_, weights_);
  // The order must match the labels in controls_.balance.
  const std::string* figures[kBalanceFigures] = {&balance.weight, &balance.centre, &balance.lateral, &balance.fuel};
  for (int i = 0; i < kBalanceFigures; ++i) controls_.balance[i]->SetCaption(*figures[i]);
  // Both are empty when a needed figure is missing, which hides the marks.
  controls_.emptyCentreMark->MoveTo(balance.emptyCentreOfGravity);
  controls_.centreMark->MoveTo(balance.centreOfGravity);
}

std::int32_t TMainForm::RandomSeatWeight() { return paxtrim::RandomSeatWeight(desktop_.UtcTime()); }

void TMainForm::SeatClick(int seat) {
  // Checking a seat again draws a new weight from the time of day; its earlier weight is not
  // restored.
  weights_[seat] = controls_.seats[seat]->Checked() ? RandomSeatWeight() : 0;
  UpdatePassengerWeight();
}

// Baggage follows the seats in weights_, so slider 1 writes station 13. The weight is stored
// before the update, which reads it for the total and the balance.
void TMainForm::BaggageChange(int baggage) {
  const int p = controls_.sliders[baggage]->Position();
  controls_.bigLabels[baggage]->SetCaption(BaggageLabelText(baggage, p));
  controls_.smallLabels[baggage]->SetCaption(BaggageSmallLabelText(p));
  weights_[kSeatCount + baggage] = p;
  UpdatePassengerWeight();
}

}  // namespace paxtrim
