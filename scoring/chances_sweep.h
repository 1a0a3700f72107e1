// Best and worst places where the outcomes are few enough to play out for
// every group: the outcomes of an item, depth-first from the final down, the
// places read off counts of the totals.
//
// A group is placed only where its place can be its worst or its best. Take
// a free game (one whose winner plays no further) won by the group's team:
// the other team that reached it winning instead leaves every other group at
// least as well placed against the group. So the group is followed for its
// worst only where none of its teams wins a free game, and for its best only
// where none of its teams loses a free game it reached, and a subtree where
// no group is followed is left. Groups are followed by a flag each while
// many are, then by a list.
//
// A group also stops being followed for a place where the subtree cannot
// better what it has found: for its worst, where 1 plus the weight of the
// others that can still rise above its total now is no more than its worst so
// far; for its best, where 1 plus the weight of those already above the most
// it can reach is no less than its best so far.
//
// The last one or two games, free with their two teams known, are played
// out from one count of the totals by the class of each group's pick there.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

// The sweep counts each group at a last game by its total and class of pick
// in 16 bits: it runs where nine times the span of the totals fits (totals up
// to 3639); beyond, places come from the search for each group.
constexpr int kMaxSweepRange = 3640;
bool sweep_fits(const TTree& tree);

class TPlaceSweep {
 public:
  TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
              const std::atomic<bool>* stop);
  ~TPlaceSweep();
  // Plays out the outcomes of item, lowering best and raising worst (per
  // group). A group is not followed for a place it has at its bound already:
  // best 1, or worst the last place it can have (pass best 1 for groups
  // whose best place is found otherwise). False when the run was stopped.
  bool sweep(const TItem& item, std::vector<int>& best, std::vector<int>& worst);

  // For checking the counts node by node: called, when set, at every node
  // where places are read off (every game decided, or the last one or two
  // free games left), with the winners so far (-1 where open) and what each
  // group followed there finds over the node's outcomes.
  struct TNodeGroup {
    int group;
    bool for_worst, for_best;  // what it is followed for
    int worst, best;           // what it finds: 0 and INT_MAX when not followed
  };
  struct TNodePlaces {
    const int8* winner;
    std::vector<TNodeGroup> groups;
  };
  std::function<void(const TNodePlaces&)> on_node;

 private:
  struct TLevel;
  struct TFollowed;
  struct TKeep {
    const int8* row;
    const int8* parent_row;
    int8 winner, loser;
  };
  bool visit(int depth, const int16* s, const int16* mx, const std::uint8_t* flags,
             const TFollowed* list, int count);
  int drop_bounded(int depth, const int16* s, const int16* mx, const std::uint8_t*& flags,
                   const TFollowed*& list, int count);
  TKeep keep_rule(int g, int8 team) const;
  int keep_dense(int g, int8 team, const std::uint8_t* from, std::uint8_t* to) const;
  int keep_sparse(int g, int8 team, const TFollowed* from, int count, TFollowed* to) const;
  int list_flags(const std::uint8_t* flags, TFollowed* list) const;
  bool last_two(int* g, int* f) const;
  void play_last(int depth, const int16* s, const TFollowed* follow, int count, int g);
  void play_last_two(int depth, const int16* s, const TFollowed* follow, int count, int g, int f);
  void place_all(const int16* s, const TFollowed* follow, int count);
  void place_node(int depth, const int16* s, const TFollowed* follow, int count, int g, int g2,
                  int f2);
  void place_watched(int depth, const int16* s, const TFollowed* follow, int count, int g, int g2,
                     int f2);

  const TTree& tree_;
  const TGroups& groups_;
  const std::atomic<bool>* cancel_;
  const std::atomic<bool>* stop_;
  TWalkState state_;
  std::vector<TLevel> levels_;
  std::vector<int> last_place_;  // the worst place a group can have at all
  bool single_[kGames] = {};     // open games whose feeders are decided
  // Per open game whose feeders are decided and group: the class of its pick,
  // neither team (0), the first (1) or the second (2).
  std::vector<int8> classes_;
  std::vector<int16> bins_;  // the same times the span of the totals
  std::vector<int> counts_;  // by class of pick and total
  int range_ = 0;            // totals run from 0 to range_ - 1
  int game_points_ = 0;      // the most points of one game
  // Scratch of the last games: per class (and per outcome), the weight above
  // each total, over the span of the totals widened by four games' points.
  int width_ = 0;
  std::vector<int> above_, by_outcome_;
  std::vector<int8> no_picks_;
  int* best_ = nullptr;
  int* worst_ = nullptr;
  uint64 nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace chances_detail
