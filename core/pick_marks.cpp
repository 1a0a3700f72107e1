/*
 * Marks a pick by its own game first, and only while that is undecided by the team's earlier
 * games.
 */
#include "core/pick_marks.h"

TPickMark pick_mark(int pick, int key_pick) {
  if (pick < 0 || key_pick < 0) return TPickMark::None;
  return pick == key_pick ? TPickMark::Right : TPickMark::Wrong;
}

TPickMark pick_mark(const int16 key[][kSlots], int round, int slot, int pick) {
  if (pick < 0 || pick >= kTeams || round < 0 || round >= kRounds || slot < 0 || slot >= kSlots)
    return TPickMark::None;
  const TPickMark decided = pick_mark(pick, key[round][slot]);
  if (decided != TPickMark::None) return decided;
  // The team's game of round r is slot pick >> (r + 1) of that round.
  for (int r = 0; r < round; ++r) {
    // Team 37 plays in slot 18 of round 0 and slot 9 of round 1; another winner there puts it out.
    const int winner = key[r][pick >> (r + 1)];
    if (winner >= 0 && winner != pick) return TPickMark::Lost;
  }
  return TPickMark::None;
}
