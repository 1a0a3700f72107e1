// Scoring one bracket against a result key under a pool's rules: the points
// of each round and a bonus for a right pick.
#pragma once

#include "core/bracket.h"
#include "core/pool_rules.h"
#include "scoring/entry_score.h"

// The team that lost game (r, j) of key: the other team of a first-round
// game, or the winner of the feeder the winner did not come from; -1 when the
// game or that feeder is not decided.
int game_loser(const int16 key[][kSlots], int r, int j);

// What a right pick of game (r, j) earns under rules, its winner the key's;
// picks are the entry's (for seed-diff: did it have the loser there too).
// A bonus that asks for the loser counts only once the loser is known.
int right_pick_points(const TPoolRules& rules, const int16 picks[][kSlots],
                      const int16 key[][kSlots], int r, int j);

// score_picks under rules: the same erasures, with each right pick's points
// and the points still to be won taken from the rules. For an open game whose
// loser is not known yet the remaining points count the best loser that can
// still get there, so the maximum is never below what can be reached. With
// the default scoring it is score_picks.
TEntryScore score_picks(const TPoolRules& rules, int16 picks[][kSlots],
                        const int16 rslt_key[][kSlots]);
