/*
 * Draws a fully decided key, reopens its last games, then fills in the entries without consulting
 * the key. One generator serves every draw, so changing their order changes the pool a seed
 * yields.
 */
#include "late_pool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// a or b: a with probability weighing the seeds to the given power.
int draw_winner(std::mt19937_64& rng, int a, int b, double lean) {
  // Each team wins in proportion to the other's weight: at lean 1, seed 1 beats seed 16 with
  // chance 16/17.
  const double sa = std::pow(team_seed(a), lean), sb = std::pow(team_seed(b), lean);
  return std::uniform_real_distribution<>(0, sa + sb)(rng) < sb ? a : b;
}

void draw_bracket(std::mt19937_64& rng, double lean, int16 picks[][kSlots]) {
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int a = r == 0 ? 2 * j : picks[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : picks[r - 1][2 * j + 1];
      picks[r][j] = static_cast<int16>(draw_winner(rng, a, b, lean));
    }
  }
}

}  // namespace

TLatePool make_late_pool(int open, int entries, unsigned seed) {
  std::mt19937_64 rng(seed);
  TLatePool pool;
  draw_bracket(rng, 1.0, pool.key);
  // Open the latest rounds whole, then the first games of the round before.
  int left = open;
  // With 21 open, the last four rounds take 15 and the round before them gives its first 6.
  for (int r = kRounds - 1; r >= 0 && left > 0; --r) {
    const int games = std::min(left, games_in_round(r));
    for (int j = 0; j < games; ++j) pool.key[r][j] = -1;
    left -= games;
  }
  pool.entries.resize(entries);
  for (int e = 0; e < entries; ++e) {
    TEntry& entry = pool.entries[e];
    // Entry 0 has nothing earlier to copy, and rng() % 0 would be undefined.
    if (e > 0 && rng() % 20 == 0) {
      entry = pool.entries[rng() % e];
    } else {
      draw_bracket(rng, 1.6, entry.picks);
    }
    std::snprintf(entry.last_name, sizeof entry.last_name, "ENTRANT%d", e);
  }
  return pool;
}
