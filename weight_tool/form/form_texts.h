// Every text the weight tool shows, in one place; those with values are printf formats.
#pragma once

#include <cstdio>
#include <string>

namespace paxtrim::texts {

inline constexpr char kWindowCaption[] = "ORVEX WEIGHT TOOL - Halvard H-4";
inline constexpr char kFinishMessage[] = "Updating Aircraft Configuration File Finished!";
// What the tool says of a file it cannot use, at start or when a save fails; the error box adds
// kErrorBoxFormat's full stop. At start: no Aircraft.cfg where the tool looked (the working folder,
// and the program's where that is another), or one it cannot read; a save file left beside a
// missing one, which holds the last save, is named with where it belongs.
inline constexpr char kErrorBoxFormat[] = "%s.";
inline constexpr char kWriteErrorFormat[] = "Unable to write to %s";
inline constexpr char kFindErrorFormat[] = "Unable to find %s";
inline constexpr char kFindEitherErrorFormat[] = "Unable to find %s or %s";
inline constexpr char kReadErrorFormat[] = "Unable to read %s";
inline constexpr char kMoveErrorFormat[] = "Unable to move %s to %s";
// At save, when empty weight and payload pass the aircraft's maximum: pounds and kilograms of
// each, digits grouped.
inline constexpr char kOverweightQuestionFormat[] =
    "The payload brings the aircraft to %s lbs (%s kg) before fuel, above its maximum gross weight of %s lbs "
    "(%s kg). Save anyway?";

// The balance readout, for the load as it will be saved; a figure needs keys of the file, and
// says so where one is missing or not a number. Pounds come as texts, digits grouped.
inline constexpr char kBalanceCaption[] = "Weight and balance as saved:";
inline constexpr char kWeightBeforeFuelFormat[] = "Weight before fuel:  %s lbs = %s kg";
inline constexpr char kCentreFormat[] = "CG:  %s ft %s of the datum";
inline constexpr char kAftOfTheDatum[] = "aft";
inline constexpr char kForwardOfTheDatum[] = "forward";
inline constexpr char kCentreAtTheDatum[] = "CG:  at the datum";
inline constexpr char kLateralFormat[] = "CG:  %s ft %s of the centreline";
inline constexpr char kLeftOfTheCentreline[] = "left";
inline constexpr char kRightOfTheCentreline[] = "right";
inline constexpr char kLateralOnTheCentreline[] = "CG:  on the centreline";
// Where the weight is 0 or below, no centre of gravity exists.
inline constexpr char kCentreWithoutWeightFormat[] = "CG:  none at a weight of %s lbs";
inline constexpr char kFuelFitsFormat[] = "Fuel that still fits:  %s lbs = %s US gal";
inline constexpr char kFuelFitsInPoundsFormat[] = "Fuel that still fits:  %s lbs";
inline constexpr char kOverMaximumFormat[] = "Over the maximum gross weight by %s lbs";
inline constexpr char kNotGivenFormat[] = "%s  not given in Aircraft.cfg";
// Accessible names of the marks on the cabin, which draw no text.
inline constexpr char kCentreMarkName[] = "Centre of gravity";
inline constexpr char kEmptyCentreMarkName[] = "Centre of gravity of the empty aircraft";
// clang-format off
inline constexpr const char* kBalanceLayoutCaptions[4] = {
    "Weight before fuel:",
    "CG:",
    "CG:",
    "Fuel that still fits:",
};
// clang-format on

// Captions the window is laid out with, shown until the logic first writes them.
inline constexpr char kPassengerLayoutCaption[] = "0 lbs = 0kg";
inline constexpr char kTotalLayoutCaption[] = "TOTAL WEIGHT:  0 LBS = 0 KG";
inline constexpr char kSmallLabelLayoutCaption[] = "0 lbs";
// clang-format off
inline constexpr const char* kBaggageLayoutCaptions[4] = {
    "Baggage Area Nose:  0 lbs = 0 kg",
    "Baggage Area Rear :  0 lbs = 0 kg",
    "Baggage Area L Wing:  0 lbs = 0 kg",
    "Baggage Area R Wing:  0 lbs = 0 kg",
};
// clang-format on
// What the logic writes into them, from pounds and kilograms (long long).
inline constexpr char kPassengerLabelFormat[] = "%lld lbs = %lld kg";
inline constexpr char kTotalLabelFormat[] = "TOTAL WEIGHT:  %lld LBS = %lld KG";
inline constexpr char kSmallLabelFormat[] = "%lld lbs";
// The rear one differs from its layout caption.
// clang-format off
inline constexpr const char* kBaggageLabelFormats[4] = {
    "Baggage Area Nose:  %lld lbs = %lld kg",
    "Baggage Area Rear:  %lld lbs = %lld kg",
    "Baggage Area L Wing:  %lld lbs = %lld kg",
    "Baggage Area R Wing:  %lld lbs = %lld kg",
};
// clang-format on

inline constexpr char kGroupBox1Caption[] = "Baggage Areas #1:";
inline constexpr char kGroupBox2Caption[] = "Baggage Areas #2:";
inline constexpr char kSaveButtonCaption[] = "SAVE AND EXIT";

// What a seat toggle's default action does, told to assistive technology.
inline constexpr char kCheckAction[] = "Check";
inline constexpr char kUncheckAction[] = "Uncheck";

// Accessible names of the seat toggles, which draw no text.
// clang-format off
inline constexpr const char* kSeatNames[12] = {
    "Pilot",        "Copilot",      "Passenger 01", "Passenger 02",
    "Passenger 03", "Passenger 04", "Passenger 05", "Passenger 06",
    "Passenger 07", "Passenger 08", "Passenger 09", "Passenger 10",
};
// clang-format on

// One of the formats above with its values.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

}  // namespace paxtrim::texts
