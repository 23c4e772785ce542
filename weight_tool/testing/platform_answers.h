// The file code's calls of the system, answered here as Windows or a failing disk answers them
// where Wine and the disks of the test machine answer otherwise. Linked into the file code's
// test program only.
#pragma once

#include <cstdint>
#include <string>

namespace paxtrim::platform_answers {

// The flush numbered `failingFlush` fails, counted from 1 by `flushes`; 0 fails none.
extern int failingFlush;
extern int flushes;

#ifdef _WIN32
// Until this tick count (0: none), every read fails as a read of a range another program locks
// fails on Windows: Wine's locks do not stop reads.
extern std::uint32_t readsLockedUntil;
// So many reads from now fail so too: a lock let go just after the read it stopped.
extern int lockedReads;

// Windows' limit on a path in its plain form: opened by a plain name of MAX_PATH characters or
// more, a file is not found. Wine takes any length.
extern bool plainPathLimit;

// Every rename by handle takes its new name as Windows takes it, `FileNameLength` bytes of it;
// Wine reads the name to its NUL. Renames are counted from 1 by `renames`: `count` of them from
// the one numbered `from` fail with `error`, as Windows fails them while another program holds
// the file without sharing its deletion (a scanner).
struct RefusedRenames {
  int from = 0;
  int count = 0;
  std::uint32_t error = 0;
};
extern RefusedRenames refusedRenames;
extern int renames;

// Opens of a file by this last part of its name, in any letter case, fail as while another
// program holds it unshared; empty: none.
extern std::wstring heldUnshared;

// Where the program asks whether it runs under Wine, the answer is Windows'.
extern bool asWindows;
#endif

}  // namespace paxtrim::platform_answers
