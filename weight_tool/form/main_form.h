// The weight tool's window logic: its state and its event handlers.
#pragma once

#include <string>

#include "aircraft_file.h"
#include "form_controls.h"
#include "overweight.h"
#include "station_table.h"

namespace paxtrim {

class TMainForm {
 public:
  // Every load and save of the run uses the one file.
  TMainForm(const FormControls& controls, Desktop& desktop, AircraftFile file);

  // Call on every activation of the window; FormActivate runs on the first only.
  void WindowActivated();

  void FormActivate();
  void p1Click() { SeatClick(0); }
  void p2Click() { SeatClick(1); }
  void p3Click() { SeatClick(2); }
  void p4Click() { SeatClick(3); }
  void p5Click() { SeatClick(4); }
  void p6Click() { SeatClick(5); }
  void p7Click() { SeatClick(6); }
  void p8Click() { SeatClick(7); }
  void p9Click() { SeatClick(8); }
  void p10Click() { SeatClick(9); }
  void p11Click() { SeatClick(10); }
  void p12Click() { SeatClick(11); }
  void vbNoseChange() { BaggageChange(0); }
  void vbRearChange() { BaggageChange(1); }
  void vblwChange() { BaggageChange(2); }
  void vbrwChange() { BaggageChange(3); }
  void Button2Click();

  using Handler = void (TMainForm::*)();
  static const Handler kSeatClickHandlers[kSeatCount];
  static const Handler kSliderChangeHandlers[kBaggageCount];

  void InitStationTable();
  void LoadAircraftConfig();
  void SaveAircraftConfig();
  void UpdatePassengerWeight();
  void UpdateTotalWeight();
  void UpdateBalance();
  std::int32_t RandomSeatWeight();

  const StationWeights& Weights() const { return weights_; }
  const std::string& ConfigPath() const { return file_.Path(); }

 private:
  void SeatClick(int seat);
  void BaggageChange(int baggage);
  void ReportUnusableConfig();
  // What the user is told of a file the tool cannot use, at start or at a save; no full stop.
  std::string Problem(AircraftFile::Status status, bool atStart) const;

  FormControls controls_;
  Desktop& desktop_;
  const AircraftFile file_;
  AircraftFile::Status loaded_ = AircraftFile::Status::kMissing;
  AircraftLimits limits_;
  AircraftBalance balance_;
  StationTails tails_;
  StationWeights weights_{};
  bool activated_ = false;
};

}  // namespace paxtrim
