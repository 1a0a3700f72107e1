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
