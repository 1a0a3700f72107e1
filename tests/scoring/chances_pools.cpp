/*
 * Fills brackets round by round, game j of a round taking its teams from games 2j and 2j + 1 of
 * the round before. Keys are played out in full first and then have games set back to -1, while
 * entries are drawn against a finished key. All draws come from the caller's generator, so adding
 * or reordering a draw changes everything drawn after it.
 */
#include "scoring/chances_pools.h"

#include <cstdio>

namespace {

bool chance(std::mt19937& rng, double p) {
  return std::uniform_real_distribution<>(0, 1)(rng) < p;
}

// a or b, the better seed more often.
int seeded_pick(std::mt19937& rng, int a, int b) {
  const double sa = team_seed(a), sb = team_seed(b);
  // The other team's seed is the weight: seeds 1 and 16 give a 16 / 17, about 0.94.
  return chance(rng, sb / (sa + sb)) ? a : b;
}

void random_bracket(std::mt19937& rng, const TKey& key, const TPoolMix& mix, TEntry& e) {
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int a = r == 0 ? 2 * j : e.picks[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : e.picks[r - 1][2 * j + 1];
      int pick;
      if (a < 0 || b < 0) {
        // With one feeder left out the other team goes through; with both out the pick stays -1.
        pick = a < 0 ? b : a;
      } else {
        // An open key game holds a negative winner, which matches neither team, so it falls to the
        // seeded pick.
        const int winner = key.picks[r][j];
        pick = (winner == a || winner == b) && chance(rng, mix.accuracy) ? winner
                                                                         : seeded_pick(rng, a, b);
      }
      // Dropped before the next round reads it, so no later pick can rest on a missing one.
      if (chance(rng, mix.holes)) pick = -1;
      e.picks[r][j] = static_cast<int16>(pick);
    }
  }
}

}  // namespace

TKey random_key(std::mt19937& rng, int open) {
  TKey key;
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int a = r == 0 ? 2 * j : key.picks[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : key.picks[r - 1][2 * j + 1];
      key.picks[r][j] = static_cast<int16>(seeded_pick(rng, a, b));
    }
  }
  for (int opened = 0; opened < open; ++opened) {
    if (opened == 0) {
      key.picks[kRounds - 1][0] = -1;
      continue;
    }
    // Decided games whose next game is open.
    std::vector<std::pair<int, int>> ready;
    for (int r = 0; r + 1 < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j)
        if (key.picks[r][j] >= 0 && key.picks[r + 1][j / 2] < 0) ready.push_back({r, j});
    // open must not exceed the number of games, or ready is empty here and size() - 1 wraps.
    const auto [r, j] = ready[std::uniform_int_distribution<size_t>(0, ready.size() - 1)(rng)];
    key.picks[r][j] = -1;
  }
  return key;
}

TKey random_key_ahead_of_order(std::mt19937& rng, int open) {
  TKey key = random_key(rng, 0);
  for (int opened = 0; opened < open; ++opened) {
    // Decided games that no other decided game rests on: the final, and games
    // whose winner did not win the next game (it is open, or another team won).
    std::vector<std::pair<int, int>> below_decided, others;
    for (int r = 0; r < kRounds; ++r) {
      for (int j = 0; j < games_in_round(r); ++j) {
        const int16 w = key.picks[r][j];
        if (w < 0) continue;
        if (r + 1 == kRounds || key.picks[r + 1][j / 2] < 0)
          others.push_back({r, j});
        else if (key.picks[r + 1][j / 2] != w)
          below_decided.push_back({r, j});
      }
    }
    // The deepest decided game is in others, so from is empty only when no game is decided.
    auto& from =
        !below_decided.empty() && (others.empty() || chance(rng, 0.75)) ? below_decided : others;
    const auto [r, j] = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    key.picks[r][j] = -1;
  }
  return key;
}

std::vector<TEntry> random_entries(std::mt19937& rng, const TKey& key, const TPoolMix& mix) {
  std::vector<TEntry> entries(mix.entries);
  for (int i = 0; i < mix.entries; ++i) {
    TEntry& e = entries[i];
    // Shares are tried in turn: clones 0.2 and one_pick 0.5 make about 0.4 of the later entries
    // one-pick.
    if (i > 0 && chance(rng, mix.clones)) {
      e = entries[std::uniform_int_distribution<int>(0, i - 1)(rng)];
    } else if (chance(rng, mix.one_pick)) {
      clear_picks(e.picks);
      const int j = std::uniform_int_distribution<int>(0, kSlots - 1)(rng);
      e.picks[0][j] = static_cast<int16>(2 * j + (chance(rng, 0.5) ? 1 : 0));
    } else if (chance(rng, mix.empty)) {
      clear_picks(e.picks);
    } else {
      random_bracket(rng, key, mix, e);
    }
    // Named after the copy, so a clone loses its source's name.
    std::snprintf(e.last_name, sizeof e.last_name, "LAST%d", i);
    std::snprintf(e.first_name, sizeof e.first_name, "FIRST%d", i);
  }
  return entries;
}
