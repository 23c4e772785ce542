// Each answer takes the place of the system's call for the program's own code: on Windows through
// the import's address the code calls through, natively as the one definition in the program.
#include "platform_answers.h"

#ifdef _WIN32
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <vector>

#include "system_call.h"
#else
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace paxtrim::platform_answers {

int failingFlush = 0;
int flushes = 0;

namespace {
// Counts before it compares, so flushes are numbered even while none is to fail, and 0 never
// matches the first count of 1. With `failingFlush` 2 and `flushes` at 0, the second flush fails
// and the third goes through again; the count runs on until a test sets it back.
bool FlushFails() { return ++flushes == failingFlush; }
}  // namespace

#ifdef _WIN32
std::uint32_t readsLockedUntil = 0;
int lockedReads = 0;
bool plainPathLimit = false;
RefusedRenames refusedRenames;
int renames = 0;
std::wstring heldUnshared;
bool asWindows = false;

namespace {

using FlushCall = BOOL(WINAPI*)(HANDLE);
using ReadCall = BOOL(WINAPI*)(HANDLE, void*, DWORD, DWORD*, OVERLAPPED*);
using OpenCall = HANDLE(WINAPI*)(const wchar_t*, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD, HANDLE);
using SetInfoCall = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, void*, DWORD);
using ProcCall = FARPROC(WINAPI*)(HMODULE, const char*);

// The imports of these names lead to the functions below, so calling one by name here would come
// straight back. Each function keeps the entry found here in a static, looked up at its first
// call.
template <typename Call>
Call SystemCall(const char* name) {
  return paxtrim::SystemCall<Call>(L"kernel32.dll", name);
}

BOOL WINAPI Flush(HANDLE file) {
  static const auto flush = SystemCall<FlushCall>("FlushFileBuffers");
  if (!FlushFails()) return flush(file);
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

BOOL WINAPI Read(HANDLE file, void* buffer, DWORD size, DWORD* done, OVERLAPPED* overlapped) {
  static const auto read = SystemCall<ReadCall>("ReadFile");
  // The signed difference stays right when the tick count wraps: a limit of 5 at tick 0xFFFFFFFB
  // gives 10, still locked.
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
  // MAX_PATH is 260, so a plain name of 259 characters passes and one of 260 does not.
  if (plainPathLimit && std::wcsncmp(name, L"\\\\?\\", 4) != 0 && std::wcslen(name) >= MAX_PATH) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const wchar_t* last = std::wcsrchr(name, L'\\');
  if (!heldUnshared.empty() && lstrcmpiW(last ? last + 1 : name, heldUnshared.c_str()) == 0) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  return open(name, access, share, security, disposition, flags, model);
}

BOOL WINAPI SetInfo(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* info, DWORD size) {
  static const auto set = SystemCall<SetInfoCall>("SetFileInformationByHandle");
  if (kind != FileRenameInfo) return set(file, kind, info, size);
  ++renames;
  // With `from` 2 and `count` 3, renames 2, 3 and 4 are refused, and 5 passes as 5 - 2 is not
  // below 3. The default count of 0 refuses none.
  if (renames >= refusedRenames.from && renames - refusedRenames.from < refusedRenames.count) {
    SetLastError(refusedRenames.error);
    return FALSE;
  }
  const auto* rename = static_cast<const FILE_RENAME_INFO*>(info);
  const std::size_t nameAt = offsetof(FILE_RENAME_INFO, FileName);
  // The size is tested first: the name's length lies before `nameAt`, and the unsigned `size -
  // nameAt` would wrap for a shorter buffer.
  if (size < nameAt || rename->FileNameLength % sizeof(wchar_t) || size - nameAt < rename->FileNameLength) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The struct's size already includes one character of FileName, which leaves room for the NUL
  // written behind the copied name. The caller's own buffer stays as it was.
  std::vector<unsigned char> exact(sizeof(FILE_RENAME_INFO) + rename->FileNameLength);
  std::memcpy(exact.data(), info, nameAt + rename->FileNameLength);
  auto* named = reinterpret_cast<FILE_RENAME_INFO*>(exact.data());
  named->FileName[rename->FileNameLength / sizeof(wchar_t)] = L'\0';
  return set(file, kind, named, static_cast<DWORD>(exact.size()));
}

// Only this one name is hidden, so the lookup of wine_get_unix_file_name still works while
// `asWindows` is set. The range test must come before strcmp, as an ordinal is no address to read
// from.
FARPROC WINAPI ProcAddress(HMODULE module, const char* name) {
  static const auto find = SystemCall<ProcCall>("GetProcAddress");
  // A name, not an ordinal.
  if (asWindows && reinterpret_cast<std::uintptr_t>(name) > 0xFFFF && std::strcmp(name, "wine_get_version") == 0) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return find(module, name);
}

}  // namespace
#endif

}  // namespace paxtrim::platform_answers

#if defined(_WIN32) && defined(__GNUC__)
// An import's address by its linker name; another compiler would take it by its own means.
namespace answers = paxtrim::platform_answers;
extern "C" {
// The number after @ is the bytes of arguments of a 32-bit stdcall function: 4 for one handle, 20
// for ReadFile's five arguments.
answers::FlushCall flushImport __asm__("__imp__FlushFileBuffers@4") = answers::Flush;
answers::ReadCall readImport __asm__("__imp__ReadFile@20") = answers::Read;
answers::OpenCall openImport __asm__("__imp__CreateFileW@28") = answers::Open;
answers::SetInfoCall setInfoImport __asm__("__imp__SetFileInformationByHandle@16") = answers::SetInfo;
answers::ProcCall procImport __asm__("__imp__GetProcAddress@8") = answers::ProcAddress;
}
#elif !defined(_WIN32)
extern "C" int fsync(int fd) {
  if (paxtrim::platform_answers::FlushFails()) {
    errno = EIO;
    return -1;
  }
  // Goes to the kernel directly, since a call of fsync would land in this function again. A real
  // failure still returns -1 with errno set.
  return static_cast<int>(syscall(SYS_fsync, fd));
}
#endif
