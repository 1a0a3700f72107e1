/*
 * Counts the affinity mask's processors, else asks the standard library.
 */
#include "sys/processors.h"

#include <sched.h>

#include <thread>

int usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  // A kernel mask larger than cpu_set_t also ends here; 0 means unknown.
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? static_cast<int>(machine) : 1;
}
