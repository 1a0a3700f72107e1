// Best and worst places where the outcomes are few: every outcome played out
// for every group, depth-first from the final down, the places of each pair
// of outcomes that differ in the last game read off one count of totals.
#pragma once

#include <atomic>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

class TPlaceSweep {
 public:
  TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
              const std::atomic<bool>* stop);
  // Plays out the outcomes of item, lowering best and raising worst (per
  // group). False when the run was stopped.
  bool sweep(const TItem& item, std::vector<int>& best, std::vector<int>& worst);

 private:
  bool visit(int depth, const int16* s);
  void place_all(const int16* totals);

  const TTree& tree_;
  const TGroups& groups_;
  const std::atomic<bool>* cancel_;
  const std::atomic<bool>* stop_;
  TWalkState state_;
  std::vector<std::vector<int16>> levels_;
  std::vector<int16> totals_;
  int* best_ = nullptr;
  int* worst_ = nullptr;
  uint64 nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
