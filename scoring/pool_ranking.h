// The entries of a pool scored under its rules and ranked: total descending,
// then the tie-breaker, then last name, first name and file name; their
// places and what each takes of the pot.
#pragma once

#include <vector>

#include "core/bracket.h"
#include "core/pool_rules.h"
#include "scoring/pool_standings.h"

// Scores every entry (its file name, bracket and empty picks set) against key
// under rules and ranks them; real_total is the final's total points as the
// key holds it (kNoTieBreak while unknown).
void score_and_rank(std::vector<TPoolEntry>& entries, const TPoolRules& rules,
                    const int16 key[][kSlots], int real_total);
