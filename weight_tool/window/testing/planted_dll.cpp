// A DLL as an attacker would drop into the aircraft's folder: it runs as it is loaded, and here
// only writes down where it was, into planted_loads.txt beside itself. Its exports stand in for
// those of the names it is planted under, so that a program that imports it starts all the same.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  wchar_t record[MAX_PATH + 32];
  lstrcpynW(record, path, MAX_PATH);
  wchar_t* name = record;
  for (wchar_t* c = record; *c; ++c) {
    if (*c == L'\\') name = c + 1;
  }
  lstrcpyW(name, L"planted_loads.txt");
  HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    char line[MAX_PATH * 3 + 2];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, path, static_cast<int>(length), line, MAX_PATH * 3, nullptr, nullptr);
    line[bytes] = '\n';
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(bytes) + 1, &written, nullptr);
    CloseHandle(file);
  }
  return TRUE;
}

// msimg32's, which the weight tool once imported.
extern "C" BOOL WINAPI PlantedTransparentBlt(HDC, int, int, int, int, HDC, int, int, int, int, UINT) { return FALSE; }
