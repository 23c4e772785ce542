// Each answer takes the place of the system's call for the program's own code: on Windows through
// the import's address the code calls through, natively as the one definition in the program.
#include "platform_answers.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#else
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace paxtrim::platform_answers {

int failingFlush = 0;
int flushes = 0;

namespace {
bool FlushFails() { return ++flushes == failingFlush; }
}  // namespace

#ifdef _WIN32
std::uint32_t readsLockedUntil = 0;
int lockedReads = 0;
bool plainPathLimit = false;

namespace {

using FlushCall = BOOL(WINAPI*)(HANDLE);
using ReadCall = BOOL(WINAPI*)(HANDLE, void*, DWORD, DWORD*, OVERLAPPED*);
using OpenCall = HANDLE(WINAPI*)(const wchar_t*, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD, HANDLE);

template <typename Call>
Call SystemCall(const char* name) {
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

BOOL WINAPI Flush(HANDLE file) {
  static const auto flush = SystemCall<FlushCall>("FlushFileBuffers");
  if (!FlushFails()) return flush(file);
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

BOOL WINAPI Read(HANDLE file, void* buffer, DWORD size, DWORD* done, OVERLAPPED* overlapped) {
  static const auto read = SystemCall<ReadCall>("ReadFile");
  bool locked = readsLockedUntil != 0 && static_cast<std::int32_t>(readsLockedUntil - GetTickCount()) > 0;
  if (lockedReads > 0) --lockedReads, locked = true;
  if (!locked) return read(file, buffer, size, done, overlapped);
  if (done) *done = 0;
  SetLastError(ERROR_LOCK_VIOLATION);
  return FALSE;
}

HANDLE WINAPI Open(const wchar_t* name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD disposition,
                   DWORD flags, HANDLE model) {
  static const auto open = SystemCall<OpenCall>("CreateFileW");
  if (plainPathLimit && std::wcsncmp(name, L"\\\\?\\", 4) != 0 && std::wcslen(name) >= MAX_PATH) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return open(name, access, share, security, disposition, flags, model);
}

}  // namespace
#endif

}  // namespace paxtrim::platform_answers

#if defined(_WIN32) && defined(__GNUC__)
// An import's address by its linker name; another compiler would take it by its own means.
namespace answers = paxtrim::platform_answers;
extern "C" {
answers::FlushCall flushImport __asm__("__imp__FlushFileBuffers@4") = answers::Flush;
answers::ReadCall readImport __asm__("__imp__ReadFile@20") = answers::Read;
answers::OpenCall openImport __asm__("__imp__CreateFileW@28") = answers::Open;
}
#elif !defined(_WIN32)
extern "C" int fsync(int fd) {
  if (paxtrim::platform_answers::FlushFails()) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}
#endif
