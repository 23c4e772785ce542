#include "single_window.h"

#include <cstdint>
#include <cwchar>

#include "wide_text.h"

namespace paxtrim::window {
namespace {

// The full path with letters folded: the file system takes C:\Sim and c:\sim for one folder.
// Hashed, because an object's name may hold no backslash.
std::wstring KeyOf(const std::string& path) {
  const std::wstring given = WideFromUtf8(path);
  std::wstring full(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr) + 1, L'\0');
  full.resize(GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  if (full.empty()) full = given;
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : full) {
    hash ^= static_cast<std::uint16_t>(c);
    hash *= 1099511628211ull;
  }
  wchar_t key[40];
  swprintf(key, sizeof key / sizeof key[0], L"paxtrim-%016llx", static_cast<unsigned long long>(hash));
  return key;
}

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

ConfigClaim::ConfigClaim(const std::string& path) : key_(KeyOf(path)) {
  mutex_ = CreateMutexW(nullptr, FALSE, (L"Local\\" + key_).c_str());
  held_ = !mutex_ || GetLastError() != ERROR_ALREADY_EXISTS;
}

ConfigClaim::~ConfigClaim() {
  if (mutex_) CloseHandle(mutex_);
}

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
