// The "ME" mark of the printed standings: a contestant who can no longer win
// the pool.
#pragma once

// Marked when the total and the remaining points together stay below the
// leader's total, or when the outcomes of the last three rounds were played
// out and the contestant wins none of them. Before those rounds are reached
// only the points tell, so a contestant who trails the leader by more than
// their different picks can make up is not marked yet.
inline bool me_mark(int total, int remaining, int leader_total, bool wins_no_outcome) {
  return total + remaining < leader_total || wins_no_outcome;
}
