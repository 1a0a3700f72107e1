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

struct TLoserPicks {
  int total = 0;  // points now, with every bonus whose loser is known
  int bound = 0;  // total and the most each open game and pending bonus can add
  int most = 0;   // the most it reaches in any outcome
  // By open game h: its live pick (-1 when none); what a right pick earns
  // when its team wins (with the bonus when the loser is known then), and
  // the most it can earn there (earn and the best pending bonus).
  std::vector<int8> pick;
  std::vector<int16> earn, pot;
  // By open game f: the entry's pick of f's parent when that team came from
  // the other feeder and can still earn its bonus there (-1 when none), and
  // the most that bonus can be (counted in bound until f is decided).
  std::vector<int8> event_pick;
  std::vector<int16> event_most;
};

// The points of entry's picks under tree (tree.by_loser).
void loser_picks(const TTree& tree, const TEntry& entry, TLoserPicks& out);

}  // namespace chances_detail
