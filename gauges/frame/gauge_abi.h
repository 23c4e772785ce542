// Calling convention and export marks of the panel host. The same sources also
// build natively (for benchmarks and host unit tests), where both are empty.
#pragma once

#if (defined(_WIN32) && defined(__i386__)) || defined(_M_IX86)
#define GAUGE_CALL __stdcall
#define GAUGE_EXPORT __declspec(dllexport)
#define GAUGE_ABI_32 1
#else
#define GAUGE_CALL
#define GAUGE_EXPORT
#define GAUGE_ABI_32 0
#endif
