// A generated office pool late in the tournament, in memory: a result key
// drawn by the seeded odds and decided up to the point where a given number of
// games are open (rounds from the last one back, then the earliest open
// round's first games), and brackets filled in before the tournament, each a
// random bracket leaning to the favourites more than the odds do, one in
// twenty a copy of another.
#pragma once

#include <vector>

#include "core/bracket.h"

struct TLatePool {
  int16 key[kRounds][kSlots];
  std::vector<TEntry> entries;
};

TLatePool make_late_pool(int open, int entries, unsigned seed);
