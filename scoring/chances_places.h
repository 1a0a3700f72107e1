// Best and worst places: for each group a search of its own over the outcomes,
// depth-first from the final down, that keeps only the groups whose order
// against it is still open and bounds its place pair by pair.
//
// Against group e, another group f keeps d = its total less e's, p = the
// points it can still win where e did not pick the same team, and q = the
// points e can still win where f did not. f can still pass e while d + p > 0
// and is past e for good once d > q. So in a subtree e's place lies between
// 1 + (groups past for good) and 1 + (groups that can still pass); the search
// for the worst place leaves a subtree whose upper bound is no better than the
// worst place found so far, and the search for the best place likewise.
#pragma once

#include <atomic>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

// Groups of more than kMaxSearchWeight entries are beyond it.
constexpr int kMaxSearchWeight = 0x7fff;

class TPlaceSearch {
 public:
  TPlaceSearch(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
               const std::atomic<bool>* stop);
  ~TPlaceSearch();
  // The best and worst place of the entries of group e. When the best place
  // is known already (1 for a group that can finish first), pass it as best
  // and only the worst is searched. False when the run was stopped.
  bool find(int e, bool best_known, int& best, int& worst);

 private:
  struct TLevel;
  struct TNode;
  void start(int e, TNode& node);
  bool visit(int depth, TNode& node, bool worst);
  void compact(int depth, TNode& node);
  bool bound_children(const TNode& node, int g, int mine, int* bound);

  const TTree& tree_;
  const TGroups& groups_;
  const std::atomic<bool>* cancel_;
  const std::atomic<bool>* stop_;
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> slots_;
  std::vector<int16> weight_;
  std::vector<int8> by_favour_[kGames];  // candidates of each open game, most picked first
  int e_ = 0;
  int incumbent_ = 0;
  uint64 nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
