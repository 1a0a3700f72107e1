// Ranking the entries tied on points under the pool's tie-breaker, and their
// places.
#pragma once

#include <vector>

#include "core/pool_rules.h"

// Where an entry stands among those tied with it on points: smaller first,
// equal values stay tied. Under "final-total" once the key holds the real
// total: the distance of the entry's guess from it, and an entry without a
// guess after every one with a guess. Otherwise 0 for every entry.
int tie_rank(const TPoolRules& rules, int guess, int real_total);

// An entry as its place is found: its total and its tie rank.
struct TRankedTotal {
  int total = 0;
  int tie_rank = 0;
};
// The competition places of entries in ranking order (total descending,
// then tie rank ascending): entries equal in both share the place of the
// first of them; the next place counts them all (1, 2, 2, 4).
std::vector<int> competition_places(const std::vector<TRankedTotal>& ranked);
