// Best and worst places: for each group e a search of its own over the
// outcomes, depth-first from the final down, that keeps only the groups whose
// order against e is still open.
//
// Against e, another group f keeps sigma, the most it can still finish above
// e (its lead now and the points it can still win where e picked otherwise),
// and tau, what e can still win where f picked otherwise less f's lead: f can
// pass e while sigma > 0 and is past e for good once tau < 0. In a subtree
// e's place lies between 1 + (groups past for good) and 1 + (groups that can
// still pass). The search for the worst place bounds the second tighter by
// what the groups need to pass e (chances_place_bound.h), also for each
// winner of a free game: it leaves a subtree, or skips a winner, whose bound
// is no worse than the worst place found so far, and decides next, of the
// free games of the highest round, the one with the fewest winners left to
// try. The search for the best place leaves a subtree whose lower bound is no
// better than the best. A free game's winner plays no further, so only its
// points are at stake: e's team winning one places e no worse than the team it
// beat winning. So the search for the worst place never has e's team win a
// free game, and the one for the best never has it lose a free game it
// reached.
#pragma once

#include <atomic>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_place_bound.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

struct TLoserStep;
struct TLoserEvent;

// Groups of more than kMaxSearchWeight entries are beyond it.
constexpr int kMaxSearchWeight = 0x7fff;

// What the search reads off the slots of a node. Open slots can pass e and
// are not past it for good.
struct TPlaceCounts {
  int can_pass = 0, past = 0, settled = 0;
  int needy = 0;        // weight of the open slots whose sigma is at most the reach
  int least_sigma = 0;  // the least sigma of those
};

class TPlaceSearch {
 public:
  TPlaceSearch(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
               const std::atomic<bool>* stop);
  ~TPlaceSearch();
  // The best and worst place of the entries of group e. When the best place
  // is known already (1 for a group that can finish first), pass it as best
  // and only the worst is searched. False when the run was stopped.
  bool find(int e, bool best_known, int& best, int& worst);
  // The best place alone.
  bool find_best(int e, int& best);

 private:
  struct TLevel;
  struct TNode;
  void start(TNode& node);
  bool poll();
  bool visit_worst(int depth, TNode& node, TPlaceCounts counts);
  bool visit_best(int depth, TNode& node, TPlaceCounts counts);
  int pick_game(int g, int base) const;
  void play(const TNode& node, TNode& child, int depth, int g, int team, bool worst, int8* path,
            int& len, TPlaceCounts& counts);
  void compact(int depth, TNode& node);
  void start_by_loser(TNode& node);
  TLoserStep game_step(const TNode& node, int h, int w) const;
  TLoserEvent loser_event(int h, int x, int w, int loser) const;
  bool is_free(int up) const;
  bool reaches_for_sure(int g, int team) const;

  const TTree& tree_;
  const TGroups& groups_;
  const std::atomic<bool>* cancel_;
  const std::atomic<bool>* stop_;
  TWalkState state_;
  TPassBound bound_;
  std::vector<TLevel> levels_;
  std::vector<int> slots_;
  std::vector<int16> weight_;
  std::vector<int16> pick_points_;       // by open game and group, under points by team
  std::vector<int8> mine_;               // e's pick of each open game
  std::vector<int8> by_favour_[kGames];  // candidates of each open game, most picked first
  int block_ = 1;                        // slots whose weights cannot add up past 16 bits
  bool asks_picked_ = false;             // a bonus by the loser that asks if it was picked
  int e_ = 0;
  int incumbent_ = 0;
  uint64 nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
