// An entry's points under a bonus that asks for the loser, as the walk of the
// chances engine counts them.
//
// A right pick of game x earns the round's points when its team W wins x, and
// the bonus once the team W beat is known: the winner of x's other feeder f
// (the one W did not come from). The walk decides x before f, so the bonus
// comes when f is decided: f's "event". Until then the most the entry can
// reach counts the best bonus f's winners could give.
#pragma once

#include <vector>

#include "core/bracket.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

// What an entry has riding on one open game h, kept together so that the
// walk moves it in one piece.
struct TLoserCell {
  // What a right pick of h earns when its team wins (with the bonus when the
  // loser is known then), and the most it can earn there (earn and the best
  // pending bonus).
  int16 earn = 0;
  int16 pot = 0;
  // The most the bonus of h's parent can be when h decides its loser
  // (counted in bound until h is decided), and the entry's pick of the
  // parent when that team came from the other feeder and can still earn its
  // bonus there (-1 when none).
  int16 event_most = 0;
  int8 event_pick = -1;
  // Where h's two teams are known: which the pick is (1 the lower-numbered,
  // 2 the other, 0 none), and 3 more where it earns more than that team's
  // plain points and bonus, having had the loser right too.
  int8 coin = 0;
};
static_assert(sizeof(TLoserCell) == 8);

struct TLoserPicks {
  int total = 0;  // points now, with every bonus whose loser is known
  int bound = 0;  // total and the most each open game and pending bonus can add
  int most = 0;   // the most it reaches in any outcome
  // By open game h: its live pick (-1 when none), and what rides on it.
  std::vector<int8> pick;
  std::vector<TLoserCell> cell;
};

// The points of entry's picks under tree (tree.by_loser).
void loser_picks(const TTree& tree, const TEntry& entry, TLoserPicks& out);

}  // namespace chances_detail
