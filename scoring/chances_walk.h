// Playing out every outcome of the open games for first place, depth-first
// from the final down. A subtree is counted in one step as soon as its winners
// are settled: one group whose total now (its least in the subtree) is beyond
// every other group's most wins all of it, and groups that are all frozen at
// the top tie in all of it. Groups whose most falls below the top total now
// leave the subtree.
//
// The work is split into items: the first free choices of the walk, up to
// every open game of the top rounds decided. Counts are integers; the seeded
// sums of each item are turned into fixed point (TSeededSums), so that adding
// the items in any order, on any number of threads or machines, gives the
// same figures.
//
// The last few open games of a subtree (kLeafGames at most) are played out at
// once: every outcome's totals side by side, one lane per outcome, so that
// each group costs a handful of additions there, not a pass per node.
//
// The same walk tallies the rooting guide: every first place it counts is
// also counted by the winner of each next game, a settled subtree's outcomes
// split between the two as split_outcomes says.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "scoring/chances_fixed.h"
#include "scoring/chances_groups.h"
#include "scoring/chances_leaf.h"
#include "scoring/chances_rooting.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

// A level of a walk owns the totals of its node and, when groups leave
// there, the new layout of those left.
struct TWalkLevel {
  std::vector<int16> s, mx;
  std::vector<int8> picks;
  std::vector<int> weight, group;
  std::vector<TLoserCell> loser;  // under a bonus by the loser
};

// The groups still in a subtree of a walk (slots), their totals now (s) and
// most (mx).
struct TWalkNode {
  int count = 0;
  const int8* picks = nullptr;  // row of open game h at picks + h * stride
  // Under a bonus by the loser, rows like picks' (see TGroups).
  const TLoserCell* loser = nullptr;
  int stride = 0;
  const int* weight = nullptr;
  const int* group = nullptr;
  int16* s = nullptr;
  int16* mx = nullptr;
  double mass = 1;  // seeded probability of the subtree
};

// A work item: the winners of the first free games, in the walk's order.
struct TItem {
  int count = 0;
  int8 teams[kGames];
};

// The items of a run in the walk's order, each made when asked for: the walk's
// choices until every open game of round() and above is decided. The round
// is the one whose number of items comes nearest target (on a log scale):
// the items of the final alone, of the semifinals and up, and so on down to
// every outcome its own item.
//
// An assignment of winners to the open games of those rounds is an item, so
// their number is a product over the open games whose game above is decided
// (or the final) of A(g): for a game of round(), the teams that can win it;
// above, 2 * A(one feeder) * A(the other) (an open feeder; 1 for a decided
// one). Item i is found by counting the items under each choice in turn.
class TItems {
 public:
  TItems(const TTree& tree, std::uint64_t target);
  std::uint64_t count() const { return count_; }
  int round() const { return round_; }
  TItem item(std::uint64_t i) const;

 private:
  std::uint64_t ways(int g) const { return ways_[g]; }
  // The items under the choice of team for free game g: the product of the
  // ways of the feeders it leaves free on its way down.
  std::uint64_t under(const TWalkState& state, int g, int team) const;
  const TTree& tree_;
  int round_ = 0;
  std::uint64_t count_ = 1;
  std::uint64_t ways_[kGames] = {};  // A(g) for round_, 1 below it and where decided
};

// The items of TItems(tree, target) in order, built by splitting every item
// while the walk's next free game is of its round or above: the plain way,
// for small trees.
std::vector<TItem> make_items(const TTree& tree, std::uint64_t target);

// What the walkers read, and where they report.
struct TWalkShared {
  const TTree* tree = nullptr;
  const TGroups* groups = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  const std::atomic<bool>* stop = nullptr;
  std::atomic<uint64>* outcomes_done = nullptr;
  const TNextGames* next = nullptr;
};

// One thread's counts over the items it walked.
struct TTally {
  void reset(int groups, int next_games = 0);
  void add(const TTally& other);
  std::vector<uint64> alone, tied;
  std::vector<uint64> needs;      // kRounds masks of winning teams per group
  std::vector<std::uint8_t> won;  // the group finishes first somewhere
  std::vector<uint64> champions;  // kTeams counts per group
  // By group and next game: the firsts (alone or tied) with the game's first
  // team winning; and, when sampling, the draws in which it won.
  int next = 0;
  std::vector<uint64> first_if_a;
  std::vector<uint64> drawn_if_a;
};

// Records that a group finishes first (alone or tied) in outcomes counted
// together: count of them, win the winners of the open games decided in all
// of them (by round), champion their champion.
void tally_first(TTally& tally, int group, bool tie, uint64 count, const uint64* win, int champion);

class TWalker {
 public:
  explicit TWalker(const TWalkShared& shared);
  ~TWalker();
  // Plays out the outcomes of item into tally, and its seeded sums into sums
  // (turned into fixed point once the item is done). False when the run was
  // stopped.
  bool walk(const TItem& item, TTally& tally, TSeededSums& sums);

 private:
  using TLevel = TWalkLevel;
  struct TNode;
  bool visit(int depth, TNode& node);
  bool settle(int depth, TNode& node, bool may_compact, int16& top);
  void compact(int depth, TNode& node, int top);
  void add_winner(const TNode& node, TNode& child, int team, const int8* path, int len);
  void touch(int g);
  void credit(const TNode& node, int slot, bool tie);
  void credit_group(int g, bool tie, uint64 count, double mass, const uint64* win, int champion,
                    const TSplit& split);
  struct TLeaf;
  void play_leaf(const TNode& node, int16 least, bool coins);
  void credit_leaf(const TNode& node, const TLeaf& leaf, int slot, unsigned lanes, bool tie);
  void flush();

  const TWalkShared& shared_;
  const TTree& tree_;
  const TGroups& groups_;
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> identity_;
  std::vector<int> slots_;       // old slot of each slot kept by compact
  std::unique_ptr<TLeaf> leaf_;  // the outcomes of the last games and their totals
  TTally* tally_ = nullptr;
  std::vector<double> mass_alone_, mass_tied_;
  std::vector<int> touched_;  // groups with a mass in this item, in the order first met
  std::vector<std::uint8_t> touched_flag_;
  int next_count_ = 0;
  std::vector<double> next_mass_;  // 2 * next_count_ per group
  TSplit split_;                   // of the node being credited
  uint64 nodes_ = 0;
  uint64 done_ = 0;  // outcomes finished since the last flush
  bool stopped_ = false;
};

}  // namespace chances_detail
