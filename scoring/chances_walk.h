// Playing out every outcome of the open games, depth-first from the final down,
// with each subtree cut short as soon as it cannot change a figure:
//
// - First place: a group whose total now (its least in the subtree) is beyond
//   every other group's most, or a set of groups frozen at the top, wins every
//   outcome of the subtree at once. Groups that cannot reach the top total now
//   drop out of the count.
// - Places: a group's place in the subtree lies between 1 + the entries whose
//   least beats its most and 1 + those whose most beats its least; a group is
//   no longer tracked where those bounds cannot better its best and worst
//   places found so far (shared by all walkers), and groups whose order against
//   every tracked group is settled leave the subtree as fixed counts.
//
// The work is split into items: the first free choices of the walk. Counts are
// integers; the seeded sums are kept per item, so that adding the items in
// order gives the same figures on any number of threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

// A work item: the winners of the first free games, in the walk's order.
struct TItem {
  int count = 0;
  int8 teams[kGames];
};

// Items in the walk's order, splitting the first levels until there are at
// least target of them (or every outcome is its own item).
std::vector<TItem> make_items(const TTree& tree, int target);

// What the walkers read, and the places they share.
struct TWalkShared {
  const TTree* tree = nullptr;
  const TGroups* groups = nullptr;
  bool places = false;
  std::atomic<int>* best = nullptr;   // per group: best place found so far
  std::atomic<int>* worst = nullptr;  // per group: worst place found so far
  const std::atomic<bool>* cancel = nullptr;
  const std::atomic<bool>* stop = nullptr;
  std::atomic<uint64>* outcomes_done = nullptr;
};

// One thread's counts over the items it walked.
struct TTally {
  void reset(int groups);
  void add(const TTally& other);
  std::vector<uint64> alone, tied;
  std::vector<uint64> needs;       // kRounds masks of winning teams per group
  std::vector<std::uint8_t> won;   // the group finishes first somewhere
  std::vector<uint64> champions;   // kTeams counts per group
};

// Seeded probability of the outcomes of one item where a group finishes first.
struct TGroupMass {
  int group = 0;
  double alone = 0;
  double tied = 0;
};

// Records that a group finishes first (alone or tied) in outcomes counted
// together: count of them, mass their seeded probability, win the open games
// decided in all of them, champion their champion.
void tally_first(TTally& tally, int group, bool tie, uint64 count, const uint64* win,
                 int champion);

class TWalker {
 public:
  explicit TWalker(const TWalkShared& shared);
  ~TWalker();
  // Plays out the outcomes of item into tally and masses (cleared first).
  // False when the run was stopped.
  bool walk(const TItem& item, TTally& tally, std::vector<TGroupMass>& masses);

 private:
  struct TLevel;
  struct TNode;
  bool visit(int depth, TNode& node);
  void evaluate(int depth, TNode& node);
  bool places_step(int depth, TNode& node, std::uint8_t* keep);
  void drop_and_compact(int depth, TNode& node, const std::uint8_t* keep);
  void credit(const TNode& node, int slot, bool tie);
  void flush();

  const TWalkShared& shared_;
  const TTree& tree_;
  const TGroups& groups_;
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> identity_;
  std::vector<std::uint8_t> keep_;
  std::vector<int> kept_, remap_;  // new slot to old, old to new
  TTally* tally_ = nullptr;
  std::vector<double> mass_alone_, mass_tied_;
  std::vector<int> touched_;  // groups with a mass in this item, in the order first met
  std::vector<std::uint8_t> touched_flag_;
  uint64 nodes_ = 0;
  uint64 done_ = 0;  // outcomes finished since the last flush
  bool stopped_ = false;
};

}  // namespace chances_detail
