// Force-included into GoogleTest and the tests built with MinGW's win32 thread model,
// whose library has no std::mutex. The tests run on one thread, so these never wait.
#pragma once
#include <mutex>
#if !defined(_GLIBCXX_HAS_GTHREADS)
namespace std {
class mutex {
 public:
  void lock() {}
  void unlock() {}
  bool try_lock() { return true; }
};
class condition_variable {
 public:
  void notify_one() {}
  void notify_all() {}
  template <class Lock, class Predicate>
  void wait(Lock&, Predicate ready) {
    while (!ready()) {
    }
  }
};
}  // namespace std
#endif
