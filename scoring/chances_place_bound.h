// A bound on how many groups can pass an entry e at once in a subtree of the
// place search, from what each of them needs to pass it.
//
// A group f that can still pass e (slack sigma = most it can still finish
// above e, > 0) and is not past it for good needs team x to win game h when x
// losing there costs f at least sigma against e: f's points of h and of every
// open game above it on x's way where f picked x and e did not. Likewise f
// needs e's team y not to win h when y winning costs f sigma or more: the
// points e gets there and what f loses with its own team. The search for the
// worst place never has e's pick of a free game win it (see
// chances_places.h), so in the highest open game of a branch y never wins,
// and below it y wins only by winning the game above too, which costs f that
// game as well; nor does a team that won a game and played no further ever
// stop at a game where e picked it. Each group is held to the first such need
// from the final down, looked for in the highest open game of each branch and
// up to two rounds below it (as deep as their costs fit in bytes); the most
// weight of needs that one outcome of the open games meets (a walk over the
// bracket from the first round up, each game keeping the best for each team
// that can win it) plus the groups that need nothing bounds the groups
// passing e.
#pragma once

#include <vector>

#include "scoring/chances_tree.h"

namespace chances_detail {

// The open slots of a node of the search for e.
struct TPassSlots {
  int count = 0;
  const int8* picks = nullptr;  // row of open game h at picks + h * stride
  int stride = 0;
  const int16* weight = nullptr;
  const int16* sigma = nullptr;  // most f can still finish above e
  const int16* tau = nullptr;    // below 0 once f is past e for good
};

class TPassBound {
 public:
  TPassBound(const TTree& tree, int groups);
  // The most a need can cost a group in the games open in state: twice the
  // points of the highest open game above it. Groups whose sigma is above it
  // need nothing. Call at each node before most_passing.
  int reach(const TWalkState& state);
  // The most weight of the slots that are not past e for good (tau >= 0) and
  // can pass it (sigma > 0) that pass e at once in an outcome of the games
  // open in state. mine: e's pick of each open game (-1 for none). For each
  // team t that can win the free game g, if_wins[t] is the same bound where t
  // wins g.
  // least_sigma: the least sigma of an open slot, which no need above it
  // serves.
  int most_passing(const TPassSlots& slots, const int8* mine, const TWalkState& state, int g,
                   int least_sigma, int* if_wins);
  // After most_passing: the same bound where team wins the free game g.
  int if_wins(int g, int team) const { return free_weight_ + total_ - most_[g] + best_[g][team]; }

 private:
  void find_needs(const TPassSlots& slots, const int8* mine, const TWalkState& state,
                  int least_sigma);
  int most_met(const int8* mine, const TWalkState& state, int g, int* if_wins);

  const TTree& tree_;
  int reach_[kGames] = {};  // per open game: the most a need there can cost
  int below_[kGames] = {};  // per open game: games between it and the highest open above
  // Per slot: sigma within a byte, and its need: the game, and whether a
  // team must win it (-2 not open, -1 none).
  std::vector<int8> slack_, need_game_, need_code_;  // need_code_: the code of the need
  std::vector<int8> chain_;  // per open game and slot: what x losing there costs f
  // Weight of each need (by open game * 128 + code), in banks side by side;
  // kept at 0 between calls.
  std::vector<int> tally_;
  uint64 tallied_ = 0;  // the open games with a need in the tally
  // Rounds below the highest open game of a branch where needs are looked
  // for; -1 for none.
  int need_depth_ = -1;
  int free_weight_ = 0;
  int total_ = 0;
  int best_[kGames][kTeams] = {};
  int most_[kGames] = {};
};

}  // namespace chances_detail
