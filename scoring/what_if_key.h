// Hypothetical results: a key with teams made the winners of their next
// games, to see what the standings and the chances would be.
#pragma once

#include "core/bracket.h"

enum class TTeamNext {
  Open,      // its next game is open
  Out,       // it has lost a game (or another team won a later game of its path)
  Champion,  // it has won every game
};

// The next game team (0 to 63) plays under key: the first game of its path
// that it has not won, into round and slot when that game is open.
TTeamNext next_game(const int16 key[][kSlots], int team, int& round, int& slot);

// Makes team the winner of its next game; false (key unchanged) when that
// game is not open.
bool win_next_game(int16 key[][kSlots], int team);

// The games decided in key that are open in base: the hypothetical results.
int hypothetical_results(const int16 base[][kSlots], const int16 key[][kSlots]);

// Every game key leaves open decided, from the first round on: first each
// decided game's winner is carried back through the open games of its path
// (a key entered ahead of order), then each other open game goes to the
// team pick(round, slot, upper, lower) names, one of its two teams.
template <class Pick>
void win_the_rest(int16 key[][kSlots], Pick pick);

// The better seed wins every open game; of equal seeds, the upper team.
void favourites_win_rest(int16 key[][kSlots]);
// The picks of a bracket win every open game their team plays in; the
// favourites win the others.
void picks_win_rest(int16 key[][kSlots], const int16 picks[][kSlots]);

template <class Pick>
void win_the_rest(int16 key[][kSlots], Pick pick) {
  for (int r = kRounds - 1; r > 0; --r)
    for (int s = 0; s < games_in_round(r); ++s) {
      const int16 t = key[r][s];
      if (t < 0) continue;
      for (int below = r - 1; below >= 0; --below)
        if (key[below][t >> (below + 1)] == -1) key[below][t >> (below + 1)] = t;
    }
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s) {
      if (key[r][s] != -1) continue;
      const int upper = r == 0 ? 2 * s : key[r - 1][2 * s];
      const int lower = r == 0 ? 2 * s + 1 : key[r - 1][2 * s + 1];
      if (upper < 0 || lower < 0) continue;
      key[r][s] = static_cast<int16>(pick(r, s, upper, lower));
    }
}
