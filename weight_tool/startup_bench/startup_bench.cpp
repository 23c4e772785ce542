// Time from process start to a window that has been activated once: paxtrim.exe until its labels
// are filled after the first activation, beside a program that only opens a window, until that
// window is active with the focus. Run under Wine by startup-bench beside it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "form_texts.h"
#include "resource_ids.h"

namespace {

std::string Folder() {
  char path[MAX_PATH * 4];
  std::string self(path, GetModuleFileNameA(nullptr, path, sizeof path));
  return self.substr(0, self.find_last_of('\\') + 1);
}

// Each look at the program under test takes the window system's time from it, so a look is kept
// to a request or two: the window found by its class, and the label by a handle kept.
HWND VisibleWindow(const char* className, DWORD processId) {
  HWND hwnd = FindWindowA(className, nullptr);
  DWORD owner = 0;
  if (!hwnd || !GetWindowThreadProcessId(hwnd, &owner) || owner != processId || !IsWindowVisible(hwnd)) {
    return nullptr;
  }
  return hwnd;
}

// The passenger label's layout caption differs from the first text the form writes. Read from
// the system's copy of the text, which does not wait for the program to take messages.
bool LabelFilled(HWND label) {
  char text[64] = "";
  const int length = GetWindowTextA(label, text, sizeof text);
  return length > 0 && std::string(text, length) != paxtrim::texts::kPassengerLayoutCaption;
}

// The first activation is over: the window is active and the focus is on it or within it.
bool Activated(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return false;
  return info.hwndActive == window && info.hwndFocus && (info.hwndFocus == window || IsChild(window, info.hwndFocus));
}

struct Times {
  double visible = -1;    // the window is visible
  double ready = -1;      // its first activation is over; for paxtrim, its labels are filled
  double answering = -1;  // then the first message answered: the first paint is done
};

// Milliseconds from CreateProcess.
Times TimeToReady(const std::string& program, const std::string& arguments, bool paxtrim,
                  const std::string& directory) {
  const char* className = paxtrim ? "TMainForm" : "MinimalWindow";
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  std::string command = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(), &startup,
                      &process)) {
    return {};
  }
  const auto elapsed = [&] {
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
  };
  Times times;
  HWND window = nullptr;
  HWND label = nullptr;
  while (elapsed() < 20000) {
    if (!window) {
      window = VisibleWindow(className, process.dwProcessId);
      if (window) times.visible = elapsed();
      if (window && paxtrim) label = GetDlgItem(window, IDC_ANZPGES);
    }
    if (window && (paxtrim ? label && LabelFilled(label) : Activated(window))) {
      times.ready = elapsed();
      DWORD_PTR result;
      if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result)) times.answering = elapsed();
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // The window system tidies up after a program for a while after it has ended; the next start
  // should not pay for that.
  Sleep(250);
  return times;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Medians {
  double visible = 0, ready = 0, answering = 0;
};

Medians Report(const char* name, const std::vector<Times>& runs) {
  std::vector<double> visible, ready, answering;
  for (const Times& t : runs) {
    visible.push_back(t.visible);
    ready.push_back(t.ready);
    answering.push_back(t.answering);
  }
  const Medians medians = {Median(visible), Median(ready), Median(answering)};
  std::printf("  %-32s %9.1f ms %9.1f ms %9.1f ms\n", name, medians.visible, medians.ready, medians.answering);
  return medians;
}

void ReportRatio(const char* name, const Medians& paxtrim, const Medians& yardstick) {
  std::printf("  %-32s %9.2f    %9.2f    %9.2f\n", name, paxtrim.visible / yardstick.visible,
              paxtrim.ready / yardstick.ready, paxtrim.answering / yardstick.answering);
}

}  // namespace

// startup_bench [runs] [aircraft folder] [another paxtrim.exe, timed in the same rounds]
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  const std::string folder = Folder();
  const std::string aircraft = argc > 2 ? argv[2] : folder;
  const std::string other = argc > 3 ? argv[3] : "";
  const std::string minimalProgram = folder + "minimal_window.exe";
  const std::string paxtrimProgram = folder + "paxtrim.exe";
  std::vector<Times> minimal, minimalText, paxtrim, otherPaxtrim;
  // Once each to warm the caches, then alternated so that all meet the same machine load.
  TimeToReady(minimalProgram, "", false, aircraft);
  TimeToReady(minimalProgram, "text", false, aircraft);
  TimeToReady(paxtrimProgram, "", true, aircraft);
  if (!other.empty()) TimeToReady(other, "", true, aircraft);
  for (int i = 0; i < runs; ++i) {
    minimal.push_back(TimeToReady(minimalProgram, "", false, aircraft));
    minimalText.push_back(TimeToReady(minimalProgram, "text", false, aircraft));
    paxtrim.push_back(TimeToReady(paxtrimProgram, "", true, aircraft));
    bool up = minimal.back().answering >= 0 && minimalText.back().answering >= 0 && paxtrim.back().answering >= 0;
    if (!other.empty()) {
      otherPaxtrim.push_back(TimeToReady(other, "", true, aircraft));
      up = up && otherPaxtrim.back().answering >= 0;
    }
    if (!up) {
      std::printf("a program did not come up\n");
      return 1;
    }
  }
  std::printf("process start to window, median of %d runs:\n", runs);
  std::printf("  %-32s %12s %12s %12s\n", "", "visible", "ready", "first paint");
  const Medians minimalTimes = Report("minimal window program", minimal);
  const Medians textTimes = Report("the same with one line of text", minimalText);
  const Medians paxtrimTimes = Report("paxtrim.exe", paxtrim);
  const Medians otherTimes = other.empty() ? Medians{} : Report("the other paxtrim.exe", otherPaxtrim);
  ReportRatio("ratio paxtrim / minimal", paxtrimTimes, minimalTimes);
  ReportRatio("ratio paxtrim / minimal + text", paxtrimTimes, textTimes);
  if (!other.empty()) ReportRatio("ratio the other / minimal", otherTimes, minimalTimes);
  std::printf(
      "ready: the first activation is over (for paxtrim.exe, its labels filled); goal: ratio within 1.15,\n"
      "first paint within 1.35\n");
  return 0;
}
