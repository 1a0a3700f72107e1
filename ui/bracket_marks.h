// Marking an entry's decided picks against the result key: right ones in
// dark green, wrong ones struck through in red, and picks of games still to
// be played whose team has already lost struck through in grey and slanted,
// so that on a black-and-white page they still differ from the wrong ones.
#pragma once

#include "core/bracket.h"
#include "framework/dc.h"

enum class TPickMark { None, Right, Wrong, Lost };

// The mark of a pick in a game whose winner is key_pick (-1: not decided).
TPickMark pick_mark(int pick, int key_pick);
// The mark of pick in round's game slot against the key: that game's mark
// when the key decides it, else Lost when the team lost a game of an earlier
// round.
TPickMark pick_mark(const int16 key[][kSlots], int round, int slot, int pick);
// How a pick with that mark is drawn.
TTextStyle pick_mark_style(TPickMark mark);
