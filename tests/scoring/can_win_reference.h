// Who can finish first, a tie counting, by an exact search over every outcome
// of the open games, for pools of two or three entries: game by game from the
// first round, each possible winner keeps every way the others' points can
// stand against the entry's own that no other way beats.
#pragma once

#include <span>
#include <vector>

#include "core/bracket.h"

// For a consistent key (winners, -1 where open), any number of open games up
// to all 63, and two or three entries.
std::vector<bool> reference_can_win(const int16 key[][kSlots], std::span<const TEntry> entries);
