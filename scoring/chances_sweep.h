// Best and worst places where the outcomes are few enough to play out for
// every group: the outcomes of an item, depth-first from the final down, the
// places of both outcomes of the last game read off one count of totals by
// the team each group picked there.
//
// A group is placed only where its place can be its worst or its best: its
// team losing a free game whose feeders are decided never places it better
// than its team winning (chances_place_games.h), so below such a game the
// group is followed for its worst only where its team lost and for its best
// only where it won, and a subtree where no group is followed is left. Groups
// are followed by a flag each; at the last game, the flagged ones are placed.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

class TPlaceSweep {
 public:
  TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
              const std::atomic<bool>* stop);
  ~TPlaceSweep();
  // Plays out the outcomes of item, lowering best and raising worst (per
  // group), which also tell which groups can get no better or worse. False
  // when the run was stopped.
  bool sweep(const TItem& item, std::vector<int>& best, std::vector<int>& worst);

 private:
  struct TLevel;
  bool visit(int depth, const int16* s, const std::uint8_t* follow);
  void play_last(int depth, const int16* s, const std::uint8_t* follow, int g);
  void place_all(int depth, const int16* s, const std::uint8_t* follow);
  int list_followed(const std::uint8_t* follow, int* placed) const;

  const TTree& tree_;
  const TGroups& groups_;
  const std::atomic<bool>* cancel_;
  const std::atomic<bool>* stop_;
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> last_place_;  // the worst place a group can have at all
  bool single_[kGames] = {};     // open games whose feeders are decided
  std::vector<int16> bins_;      // per open game and group: the class of its pick, times kRange
  int* best_ = nullptr;
  int* worst_ = nullptr;
  uint64 nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
