// Whether each entry can still win the pool: finish first, alone or tied for
// first, in some outcome of the games still open.
#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "core/bracket.h"
#include "core/pool_rules.h"

enum class TCanWin { Unknown, Yes, No };

// Up to this many open games every outcome is played out, in well under a
// second for a thousand entries; beyond, outcomes are sampled.
constexpr int kCanWinExactGames = 16;
constexpr int kCanWinSamples = 20000;

// The answer for each of entries against key (winners, -1 where open; read as
// consistent, as the loader leaves it), from the chances engine. Up to
// kCanWinExactGames open games the answers are exact. Beyond, an entry that
// finishes first in a sampled outcome can still win (Yes); the others stay
// Unknown, since an outcome not drawn may still be theirs. Before any game is
// played nothing is played out (can_win_unplayed). Once stop is set the run
// ends early, its answers left Unknown. Totals are counted under rules, which
// the engine must count (chances_count_rules).
//
// Every answer of the program comes from here.
std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries,
                                   const std::atomic<bool>* stop = nullptr,
                                   const TPoolRules& rules = {});
