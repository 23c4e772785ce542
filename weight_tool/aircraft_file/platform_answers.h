// The file code's calls of the system, answered here as Windows or a failing disk answers them
// where Wine and the disks of the test machine answer otherwise. Linked into the file code's
// test program only.
#pragma once

#include <cstdint>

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
#endif

}  // namespace paxtrim::platform_answers
