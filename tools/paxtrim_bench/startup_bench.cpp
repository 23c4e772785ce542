// Time from process start to a ready window: paxtrim.exe until its labels are filled after the
// first activation, beside a program that only opens a window. Run under Wine by tools/startup-bench.
#include <windows.h>

#include <algorithm>
#include <cstdio>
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

struct Search {
  DWORD processId;
  HWND hwnd;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD processId = 0;
  GetWindowThreadProcessId(hwnd, &processId);
  if (processId != search->processId || !IsWindowVisible(hwnd)) return TRUE;
  search->hwnd = hwnd;
  return FALSE;
}

HWND VisibleWindow(DWORD processId) {
  Search search = {processId, nullptr};
  EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
  return search.hwnd;
}

// The passenger label's layout caption differs from the first text the form writes. Read from
// the system's copy of the text, which does not wait for the program to take messages.
bool LabelsFilled(HWND window) {
  HWND label = GetDlgItem(window, IDC_ANZPGES);
  char text[64] = "";
  const int length = label ? GetWindowTextA(label, text, sizeof text) : 0;
  return length > 0 && std::string(text, length) != paxtrim::texts::kPassengerLayoutCaption;
}

struct Times {
  double ready = -1;      // window there; for paxtrim, its labels filled
  double answering = -1;  // then the first message answered: the first paint is done
};

// Milliseconds from CreateProcess.
Times TimeToReady(const std::string& program, const std::string& arguments, bool paxtrim,
                  const std::string& directory) {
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
  while (elapsed() < 20000) {
    HWND window = VisibleWindow(process.dwProcessId);
    if (window && (!paxtrim || LabelsFilled(window))) {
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
  return times;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}


void Report(const char* name, const std::vector<Times>& runs, double& medianReady, double& medianAnswering) {
  std::vector<double> ready, answering;
  for (const Times& t : runs) {
    ready.push_back(t.ready);
    answering.push_back(t.answering);
  }
  medianReady = Median(ready);
  medianAnswering = Median(answering);
  std::printf("  %-34s %8.1f ms %10.1f ms\n", name, medianReady, medianAnswering);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string folder = Folder();
  const std::string aircraft = argc > 2 ? argv[2] : folder;
  const std::string minimalProgram = folder + "minimal_window.exe";
  const std::string paxtrimProgram = folder + "paxtrim.exe";
  std::vector<Times> minimal, minimalText, paxtrim;
  // Once each to warm the caches, then alternated so that all meet the same machine load.
  TimeToReady(minimalProgram, "", false, aircraft);
  TimeToReady(minimalProgram, "text", false, aircraft);
  TimeToReady(paxtrimProgram, "", true, aircraft);
  for (int i = 0; i < runs; ++i) {
    minimal.push_back(TimeToReady(minimalProgram, "", false, aircraft));
    minimalText.push_back(TimeToReady(minimalProgram, "text", false, aircraft));
    paxtrim.push_back(TimeToReady(paxtrimProgram, "", true, aircraft));
    if (minimal.back().answering < 0 || minimalText.back().answering < 0 || paxtrim.back().answering < 0) {
      std::printf("a program did not come up\n");
      return 1;
    }
  }
  std::printf("process start to window, median of %d runs:      ready   first paint done\n", runs);
  double minimalReady, minimalAnswering, textReady, textAnswering, paxtrimReady, paxtrimAnswering;
  Report("minimal window program", minimal, minimalReady, minimalAnswering);
  Report("the same with one line of text", minimalText, textReady, textAnswering);
  Report("paxtrim.exe (ready: labels filled)", paxtrim, paxtrimReady, paxtrimAnswering);
  std::printf("  %-34s %8.2f    %10.2f     (goal: within 1.30)\n", "ratio paxtrim / minimal",
              paxtrimReady / minimalReady, paxtrimAnswering / minimalAnswering);
  std::printf("  %-34s %8.2f    %10.2f\n", "ratio paxtrim / minimal with text", paxtrimReady / textReady,
              paxtrimAnswering / textAnswering);
  return 0;
}
