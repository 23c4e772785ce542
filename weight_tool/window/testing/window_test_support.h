// What the end-to-end tests of paxtrim.exe share: its controls by id, the files they start it on,
// and the boxes it shows.
#pragma once

#include <string>
#include <vector>

#include "resource_ids.h"
#include "window_driver.h"

namespace paxtrim::window_test {

constexpr int kNose = 0, kRear = 1, kLeftWing = 2, kRightWing = 3;
constexpr char kTitle[] = "paxtrim";  // from paxtrim.exe

inline int Slider(int i) { return IDC_SLIDER_FIRST + i; }
inline int Seat(int i) { return IDC_SEAT_FIRST + i; }
inline int BigLabel(int i) { return IDC_BIG_LABEL_FIRST + i; }
inline int SmallLabel(int i) { return IDC_SMALL_LABEL_FIRST + i; }

inline std::string ConfigIn(const std::string& folder) { return folder + "\\Aircraft.cfg"; }
inline std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }
inline std::string ToolSection(const std::string& keys) { return "[ORVEX Weight Tool]\r\n" + keys; }

// An aircraft's file that the tool has never saved to.
inline constexpr char kUntouchedAircraft[] =
    "[fltsim.0]\r\ntitle=Halvard H-4\r\n\r\n[weight_and_balance]\r\nmax_gross_weight=9850\r\n";

// A fresh folder holding an aircraft's Aircraft.cfg without a stored load.
std::string AircraftFolder(const std::string& name);

// The work area of the monitor the window is on: the screen less what a taskbar reserves.
RECT WorkArea(HWND hwnd);
void ExpectCentredOnWorkArea(HWND hwnd);
// Reserves the screen outside the area as a taskbar would (the display's _NET_WORKAREA, which
// Wine reads when the display is set up again, as it then is), and covers it with a window on top
// of all others, as a taskbar lies, where a click does not reach what is under it; true once the
// system gives that area. The area leaves out one strip along an edge of the screen, or none.
bool SetWorkArea(const RECT& area);
// Presses OK on the finish message after checking it, and waits for the program's end.
void ConfirmFinish(Session& session);
// A box the program shows, read, then dismissed with Enter.
MessageBoxContents DismissMessageBox(Session& session);
// The nose slider one step right with the arrow key, then Enter and the finish message.
void MoveNoseAndSave(Session& session);

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder);
inline const std::vector<std::string> kJustTheFile = {"Aircraft.cfg"};

// The host's name of a Windows path, and what the host's stat says of it: mode, owner and group.
std::string Host(const std::string& path);
std::string HostStat(const std::string& path);

}  // namespace paxtrim::window_test
