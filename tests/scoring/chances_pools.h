// Random result keys and entries for the chances tests: keys with a given
// number of open games, and pools mixing random brackets, clones, brackets
// with one pick and empty ones.
#pragma once

#include <random>
#include <vector>

#include "core/bracket.h"

struct TKey {
  int16 picks[kRounds][kSlots];
};

// A random full outcome with `open` games opened again: the final first, then
// each time a random decided game whose next game is open.
TKey random_key(std::mt19937& rng, int open);

// A random full outcome with `open` games opened again in any order, as a key
// entered ahead of order: most of them below a game that stays decided (a
// winner's own games stay decided, as the pick rules keep them).
TKey random_key_ahead_of_order(std::mt19937& rng, int open);

struct TPoolMix {
  int entries = 10;
  double clones = 0;      // share of entries that copy an earlier one
  double one_pick = 0;    // share with a single first-round pick
  double empty = 0;       // share with no pick at all
  double holes = 0;       // chance that a pick of a bracket is left out
  double accuracy = 0.7;  // chance that a pick of a decided game is its winner
};

// Consistent entries for key, named "LASTn" / "FIRSTn".
std::vector<TEntry> random_entries(std::mt19937& rng, const TKey& key, const TPoolMix& mix);
