// Every text the weight tool shows, in one place.
#pragma once

namespace paxtrim::texts {

inline constexpr char kWindowCaption[] = "ORVEX WEIGHT TOOL - Halvard H-4";
inline constexpr char kFinishMessage[] = "Updating Aircraft Configuration File Finished!";
inline constexpr char kWriteErrorPrefix[] = "Unable to write to ";
// At start: no Aircraft.cfg where the tool looked, or one it cannot read.
inline constexpr char kFindErrorPrefix[] = "Unable to find ";
inline constexpr char kFindErrorJoin[] = " or ";
inline constexpr char kReadErrorPrefix[] = "Unable to read ";
inline constexpr char kConfigFileName[] = "Aircraft.cfg";
inline constexpr char kToolSection[] = "ORVEX Weight Tool";
inline constexpr char kStationSection[] = "weight_and_balance";

// Captions the window is laid out with, shown until the logic first writes them.
inline constexpr char kPassengerLayoutCaption[] = "0 lbs = 0kg";
inline constexpr char kTotalLayoutCaption[] = "TOTAL WEIGHT:  0 LBS = 0 KG";
inline constexpr char kSmallLabelLayoutCaption[] = "0 lbs";
inline constexpr const char* kBaggageLayoutCaptions[4] = {
    "Baggage Area Nose:  0 lbs = 0 kg",
    "Baggage Area Rear :  0 lbs = 0 kg",
    "Baggage Area L Wing:  0 lbs = 0 kg",
    "Baggage Area R Wing:  0 lbs = 0 kg",
};
inline constexpr char kGroupBox1Caption[] = "Baggage Areas #1:";
inline constexpr char kGroupBox2Caption[] = "Baggage Areas #2:";
inline constexpr char kSaveButtonCaption[] = "SAVE AND EXIT";

// What a seat toggle's default action does, told to assistive technology.
inline constexpr char kCheckAction[] = "Check";
inline constexpr char kUncheckAction[] = "Uncheck";

// Accessible names of the seat toggles, which draw no text.
inline constexpr const char* kSeatNames[12] = {
    "Pilot",        "Copilot",      "Passenger 01", "Passenger 02",
    "Passenger 03", "Passenger 04", "Passenger 05", "Passenger 06",
    "Passenger 07", "Passenger 08", "Passenger 09", "Passenger 10",
};

}  // namespace paxtrim::texts
