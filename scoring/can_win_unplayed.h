// Who can still win before any game is played, told without playing out a
// single outcome: then every bracket is an outcome that may yet come about.
#pragma once

#include <span>
#include <vector>

#include "core/bracket.h"
#include "scoring/can_still_win.h"

// The answer for each of entries with every game open. Exact wherever it is
// not Unknown: Yes for every complete bracket, and for an incomplete one an
// outcome where it finishes first (alone or tied) when one is found, or No
// when entries holding all of its picks leave it behind in every outcome.
std::vector<TCanWin> can_win_unplayed(std::span<const TEntry> entries);
