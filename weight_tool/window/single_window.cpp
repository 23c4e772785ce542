#include "single_window.h"

#include "file_object_name.h"
#include "wide_text.h"

namespace paxtrim::window {
namespace {

struct Search {
  const wchar_t* key;
  HWND found;
};

BOOL CALLBACK FindMarked(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t name[16] = L"";
  GetClassNameW(hwnd, name, sizeof name / sizeof name[0]);
  if (lstrcmpW(name, kMainWindowClass) != 0 || !GetPropW(hwnd, search->key)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

}  // namespace

ConfigClaim::ConfigClaim(const std::string& path)
    : key_(FileObjectName(L"paxtrim-", WideFromUtf8(path))),
      mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + key_).c_str())),
      held_(!mutex_.Get() || GetLastError() != ERROR_ALREADY_EXISTS) {}

void ConfigClaim::MarkWindow(HWND hwnd) const { SetPropW(hwnd, key_.c_str(), reinterpret_cast<HANDLE>(1)); }

bool ConfigClaim::BringOtherWindowForward() const {
  for (int tries = 0; tries < 100; ++tries) {
    Search search = {key_.c_str(), nullptr};
    EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
      // Its message box, if one is open, is what the user has to answer first.
      HWND front = GetLastActivePopup(search.found);
      SetForegroundWindow(front ? front : search.found);
      return true;
    }
    Sleep(50);  // the other run may not have opened its window yet
  }
  return false;
}

}  // namespace paxtrim::window
