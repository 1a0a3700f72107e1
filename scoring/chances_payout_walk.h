// Expected winnings by playing out every outcome for the paid places,
// depth-first from the final down as the walk for first place does.
//
// A group leaves a subtree where groups weighing at least the paid places
// are strictly above its most: it takes nothing there, and ranks below every
// entry that is paid. A subtree is counted in one step where its paid places
// are settled: from the top down, the groups that can reach the best total
// left are one group alone, or all frozen at it, until the paid places are
// filled. The last few open games are played out at once, one lane per
// outcome, each outcome's paid places read from its top totals. A bonus by
// the loser is credited as the walk for first place credits it (see
// chances_loser.h).
//
// Tied totals stay tied: the tie-breaker's ranking by the final's total is
// left to the plain play-out (chances_playout.h).
//
// Each work item's sums are turned into fixed point (TPayoutSums), so that
// adding them in any order gives the same figures on any number of threads,
// and in any shards.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/pool_rules.h"
#include "scoring/chances_fixed.h"
#include "scoring/chances_groups.h"
#include "scoring/chances_leaf.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

// What the outcomes of one work item pay a group, in cents: summed over
// them (coin) and weighed by their seeded odds (seeded).
struct TGroupPayout {
  int group = 0;
  double coin = 0;
  double seeded = 0;
};

// Per group, the payouts of an exact run as shares of the pot, in fixed
// point so that any order of adding gives the same bits (see TFixedSum):
// each outcome counted 2^-open (coin), and weighed by its seeded odds.
struct TPayoutSums {
  void reset(int groups);
  void add(const TPayoutSums& other);
  // Adds one item's payouts, in cents, of a run of open games and a pot of
  // pot cents.
  void add_item(const std::vector<TGroupPayout>& item, int open, double pot);
  std::vector<TFixedSum> coin, seeded;
};

// What the payout walkers read, and where they report.
struct TPayoutShared {
  const TTree* tree = nullptr;
  const TGroups* groups = nullptr;
  const TPoolRules* rules = nullptr;
  double pot = 0;  // cents
  const std::atomic<bool>* cancel = nullptr;
  const std::atomic<bool>* stop = nullptr;
  std::atomic<uint64>* outcomes_done = nullptr;
};

class TPayoutWalker {
 public:
  explicit TPayoutWalker(const TPayoutShared& shared);
  ~TPayoutWalker();
  // Plays out the outcomes of item into payouts (cleared first). False when
  // the run was stopped.
  bool walk(const TItem& item, std::vector<TGroupPayout>& payouts);

 private:
  using TLevel = TWalkLevel;
  using TNode = TWalkNode;
  struct TLeaf;
  bool visit(int depth, TNode& node);
  bool settle(int depth, TNode& node, bool may_compact, int16& floor);
  void compact(int depth, TNode& node, int16 floor);
  void add_winner(const TNode& node, TNode& child, int team, const int8* path, int len);
  void pay(int g, double cents, double seeded);
  void play_leaf(const TNode& node, int16 floor, bool coins);
  double share(int place, int count) const;
  void flush();

  const TPayoutShared& shared_;
  const TTree& tree_;
  const TGroups& groups_;
  int paid_ = 0;  // paid places
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> identity_;
  std::vector<int> slots_;
  std::unique_ptr<TLeaf> leaf_;
  std::vector<std::pair<int16, int>> top_;      // the top totals and their weights
  std::vector<std::pair<int, double>> placed_;  // slots of a settled subtree and their shares
  std::vector<double> coin_, seeded_;
  std::vector<int> touched_;
  std::vector<std::uint8_t> touched_flag_;
  uint64 nodes_ = 0;
  uint64 done_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
