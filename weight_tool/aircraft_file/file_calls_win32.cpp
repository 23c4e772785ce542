#include "file_calls_win32.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "config_file.h"

namespace paxtrim {
namespace {

// The file's index, as the system's own call gives it without the volume.
bool IndexOf(HANDLE h, std::int64_t& index) {
  struct Status {
    LONG status;
    ULONG_PTR information;
  };
  using Query = LONG(WINAPI*)(HANDLE, Status*, void*, ULONG, int);
  constexpr int kInternalInformation = 6;
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  Status status{};
  LARGE_INTEGER internal{};
  if (query) {
    if (query(h, &status, &internal, sizeof internal, kInternalInformation) < 0) return false;
    index = internal.QuadPart;
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) return false;
  index = (static_cast<std::int64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

bool WriteAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Where the runs' bytes, one after another, differ from `held`: from the first byte that differs
// to the last, [first, second); empty where none does.
std::pair<std::size_t, std::size_t> Differing(const std::vector<std::string_view>& runs, std::string_view held) {
  std::size_t from = SIZE_MAX, to = 0, at = 0;
  for (std::string_view run : runs) {
    const std::string_view there = held.substr(std::min(at, held.size()), run.size());
    if (there != run) {
      std::size_t a = 0, b = run.size();
      while (a < there.size() && run[a] == there[a]) ++a;
      while (b > a && b <= there.size() && run[b - 1] == there[b - 1]) --b;
      from = std::min(from, at + a);
      to = std::max(to, at + b);
    }
    at += run.size();
  }
  return {from, to};
}

// The runs' bytes from `from` to `to`, counted across them.
std::vector<std::string_view> Slice(const std::vector<std::string_view>& runs, std::size_t from, std::size_t to) {
  std::vector<std::string_view> slice;
  std::size_t at = 0;
  for (std::string_view run : runs) {
    if (at < to && at + run.size() > from) {
      const std::size_t begin = from > at ? from - at : 0;
      slice.push_back(run.substr(begin, std::min(run.size(), to - at) - begin));
    }
    at += run.size();
  }
  return slice;
}

bool SeekTo(HANDLE h, std::uint64_t at) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(at);
  return SetFilePointerEx(h, to, nullptr, FILE_BEGIN) != 0;
}

// The system's own form of a path, which a rename takes whatever layer reads it.
std::wstring NtName(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return L"\\??\\" + path.substr(4);
  if (path.rfind(L"\\\\", 0) == 0) return L"\\??\\UNC" + path.substr(1);
  return L"\\??\\" + path;
}

}  // namespace

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

bool IdentityOf(HANDLE h, Identity& id) {
  FILE_STANDARD_INFO standard;
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(h, FileStandardInfo, &standard, sizeof standard) ||
      !GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) || !IndexOf(h, id.index))
    return false;
  id.links = standard.NumberOfLinks;
  id.attributes = basic.FileAttributes;
  return true;
}

bool SamePath(std::wstring a, std::wstring b) {
  for (std::wstring* p : {&a, &b})
    if (p->rfind(L"\\\\?\\", 0) == 0) p->erase(0, 4);
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

bool NameTaken(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND;
}

bool WritePieces(HANDLE h, const std::vector<std::string_view>& pieces) {
  return WriteJoined(pieces, [h](std::string_view run) { return WriteAll(h, run); });
}

// Only the bytes that differ from the file's own are written, so that an old file given new bytes
// that differ from its own in a few lines has little to flush. Where the file cannot be read, all
// are written.
bool Rewrite(HANDLE h, const std::vector<std::string_view>& pieces) {
  std::size_t total = 0;
  for (std::string_view piece : pieces) total += piece.size();
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size) || !SeekTo(h, 0)) return false;
  constexpr std::size_t kWindow = 1 << 16;
  std::string held(std::min(total, kWindow), '\0');
  std::vector<std::string_view> runs;
  std::size_t piece = 0, within = 0;  // where the next window starts among the pieces
  // Read one after another, a window at a time: each read at an offset of its own costs Wine far more.
  for (std::uint64_t at = 0; at < total;) {
    runs.clear();
    std::size_t n = 0;
    while (n < held.size() && piece < pieces.size()) {
      const std::string_view run = pieces[piece].substr(within, held.size() - n);
      runs.push_back(run);
      n += run.size();
      within += run.size();
      if (within == pieces[piece].size()) ++piece, within = 0;
    }
    DWORD read = 0;
    if (!ReadFile(h, held.data(), static_cast<DWORD>(n), &read, nullptr)) read = 0;
    const auto [from, to] = Differing(runs, std::string_view(held.data(), read));
    if (from < to && !(SeekTo(h, at + from) && WritePieces(h, Slice(runs, from, to)))) return false;
    at += n;
    if ((from < to || read != n) && !SeekTo(h, at)) return false;
  }
  // Cut only where the file is longer: a cut to the same length still costs the flush dearly.
  if (size.QuadPart > static_cast<LONGLONG>(total) && !(SeekTo(h, total) && SetEndOfFile(h))) return false;
  return FlushFileBuffers(h) != 0;
}

bool RenameOpenFile(HANDLE h, const std::wstring& path, bool replace) {
  const std::wstring to = NtName(path);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->ReplaceIfExists = replace;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
  std::copy(to.begin(), to.end(), info->FileName);
  info->FileName[to.size()] = L'\0';
  for (int attempt = 0;; ++attempt) {
    if (SetFileInformationByHandle(h, FileRenameInfo, info, static_cast<DWORD>(buffer.size()))) return true;
    const DWORD error = GetLastError();
    if (attempt == 4 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return false;
    Sleep(20);
  }
}

bool DeleteOpenFile(HANDLE h) {
  FILE_DISPOSITION_INFO dispose{TRUE};
  return SetFileInformationByHandle(h, FileDispositionInfo, &dispose, sizeof dispose) != 0;
}

bool LockWhole(HANDLE h) {
  OVERLAPPED at{};
  return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at) != 0;
}

bool ReadWhole(HANDLE h, std::string& bytes) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size) || size.QuadPart > (1ll << 31)) return false;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
    if (!ReadFile(h, &bytes[done], chunk, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

}  // namespace paxtrim
