// How an entry's pick stands against the result key: right or wrong once
// the key decides its game, and lost while the game is still to be played
// but the team has already lost an earlier one. The window, the printed
// bracket and the standings pages mark picks by this one rule.
#pragma once

#include "core/bracket.h"

enum class TPickMark { None, Right, Wrong, Lost };

// The mark of a pick in a game whose winner is key_pick (-1: not decided).
TPickMark pick_mark(int pick, int key_pick);
// The mark of pick in round's game slot against the key: that game's mark
// when the key decides it, else Lost when the team lost a game of an earlier
// round.
TPickMark pick_mark(const int16 key[][kSlots], int round, int slot, int pick);
