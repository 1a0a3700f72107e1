// Whether each entry can still win the pool: finish first, alone or tied for
// first, in some outcome of the games still open.
#pragma once

#include <span>
#include <vector>

#include "core/bracket.h"

enum class TCanWin { Unknown, Yes, No };

// The answer for each of entries against key (winners, -1 where open; read as
// consistent, as the loader leaves it). Once every game of the first three
// rounds is decided, at most seven games are open and every outcome of them
// is played out; before that each answer is Unknown.
//
// Every answer of the program comes from here: an engine that plays out any
// number of open games answers in this function's place.
std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries);
