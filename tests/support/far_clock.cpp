// Loaded with LD_PRELOAD: a monotonic clock stopped a millisecond short of the
// last time a 64-bit count of nanoseconds holds, as a clock far on may be.
// The calls that read it are added, as a line, to the file named by
// QV_CLOCK_CALLS when a program that made any ends.
#include <dlfcn.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> calls{0};

__attribute__((destructor)) void write_calls() {
  const char* name = std::getenv("QV_CLOCK_CALLS");
  if (!name || calls.load() == 0) return;
  if (std::FILE* f = std::fopen(name, "a")) {
    std::fprintf(f, "%ld\n", calls.load());
    std::fclose(f);
  }
}

}  // namespace

extern "C" int clock_gettime(clockid_t id, struct timespec* ts) {
  using TClockGettime = int (*)(clockid_t, struct timespec*);
  static const auto real = reinterpret_cast<TClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
  if (id != CLOCK_MONOTONIC) return real(id, ts);
  calls.fetch_add(1, std::memory_order_relaxed);
  ts->tv_sec = 9223372036;  // 2^63 - 1 ns is 9223372036.854775807 s
  ts->tv_nsec = 853775807;
  return 0;
}
