// Marking an entry's decided picks against the result key: right ones in
// dark green, wrong ones struck through in red.
#pragma once

#include "framework/dc.h"

enum class TPickMark { None, Right, Wrong };

// The mark of a pick in a game whose winner is key_pick (-1: not decided).
TPickMark pick_mark(int pick, int key_pick);
// How a pick with that mark is drawn.
TTextStyle pick_mark_style(TPickMark mark);
