// The inner loops the engine's walks share: a game's points added to the
// totals of the groups still followed, the top total of an outcome and who
// holds it, and the picks of the groups kept when a walk lays them out anew.
#pragma once

#include <algorithm>
#include <cstddef>

#include "scoring/chances_tree.h"

namespace chances_detail {

// Team wins the game of row (the groups' picks there) for pts: cs = s plus
// the points where the pick is team, and, when Most, cmx = mx less what a
// live pick that lost would have earned: pts, or by team when ByTeam
// (by_team: the game's points for each team). The outputs may be the inputs.
template <bool Most, bool ByTeam = false>
inline void add_game_points(const int8* __restrict row, int8 team, int16 pts, const int16* s,
                            const int16* mx, int16* cs, int16* cmx, int count,
                            const int16* by_team = nullptr) {
  for (int k = 0; k < count; ++k) {
    const int8 pick = row[k];
    cs[k] = static_cast<int16>(s[k] + (pick == team) * pts);
    if constexpr (Most) {
      const bool lost = (pick >= 0) & (pick != team);
      if constexpr (ByTeam)
        cmx[k] = static_cast<int16>(mx[k] - (lost ? by_team[pick & (kTeams - 1)] : 0));
      else
        cmx[k] = static_cast<int16>(mx[k] - (lost ? pts : 0));
    }
  }
}

// add_game_points<true> for game g of tree, by team where the tree's points
// are.
inline void add_game_points(const TTree& tree, int g, const int8* row, int8 team, const int16* s,
                            const int16* mx, int16* cs, int16* cmx, int count) {
  if (tree.uniform)
    add_game_points<true>(row, team, tree.points[g], s, mx, cs, cmx, count);
  else
    add_game_points<true, true>(row, team, tree.team_points[g][team], s, mx, cs, cmx, count,
                                tree.team_points[g]);
}

inline void add_game_points(const int8* row, int8 team, int16 pts, const int16* s, int16* out,
                            int count) {
  add_game_points<false>(row, team, pts, s, nullptr, out, nullptr, count);
}

// Under a bonus by the loser: team wins the game of row, a right pick
// earning what earn says there and a live pick that lost giving up what pot
// says (see chances_loser.h). The outputs may be the inputs.
inline void add_earned_points(const int8* __restrict row, int8 team, const int16* __restrict earn,
                              const int16* __restrict pot, const int16* s, const int16* mx,
                              int16* cs, int16* cmx, int count) {
  // With masks, not branches, so that the loop runs eight slots at a time.
  for (int k = 0; k < count; ++k) {
    const int16 pick = row[k];
    const int16 right = static_cast<int16>(-(pick == team));
    const int16 lost = static_cast<int16>(-((pick >= 0) & (pick != team)));
    cs[k] = static_cast<int16>(s[k] + (right & earn[k]));
    cmx[k] = static_cast<int16>(mx[k] - (lost & pot[k]));
  }
}

// Under a bonus by the loser: loser won the game of row (the groups' picks
// there), the game above it won by winner. The groups whose pick there was
// winner (event_pick) get its bonus, right_bonus where they picked loser
// here too, else other_bonus, and give up the rest of the most they counted
// on (event_most), when Most. In place.
template <bool Most = true>
inline void add_loser_bonus(const int8* __restrict row, const int8* __restrict event_pick,
                            const int16* __restrict event_most, int8 winner, int8 loser,
                            int16 right_bonus, int16 other_bonus, int16* s, int16* mx, int count) {
  for (int k = 0; k < count; ++k) {
    const int16 mine = static_cast<int16>(-(row[k] == loser));
    const int16 theirs = static_cast<int16>(-(event_pick[k] == winner));
    const int16 bonus = static_cast<int16>((mine & right_bonus) | (~mine & other_bonus));
    s[k] = static_cast<int16>(s[k] + (theirs & bonus));
    if constexpr (Most) mx[k] = static_cast<int16>(mx[k] - (theirs & (event_most[k] - bonus)));
  }
}

// The top of count totals, the first slot that holds it, and the weight of
// the slots that do.
struct TTop {
  int16 total = -1;
  int first = -1;
  int weight = 0;
};

inline TTop top_of(const int16* totals, const int* weight, int count) {
  TTop top;
  for (int k = 0; k < count; ++k) top.total = std::max(top.total, totals[k]);
  for (int k = 0; k < count; ++k) {
    if (totals[k] != top.total) continue;
    if (top.first < 0) top.first = k;
    top.weight += weight[k];
  }
  return top;
}

// The picks (or what else is kept by open game and slot) of the slots kept
// (slots[i] the old slot of new slot i) in every game still open in state,
// from rows of stride from into rows of kept.
template <typename T>
inline void keep_open_rows(const TTree& tree, const TWalkState& state, const T* from, int stride,
                           const int* slots, int kept, T* to) {
  for (int h = 0; h < tree.open; ++h) {
    if (state.winner[tree.open_game[h]] >= 0) continue;
    const T* row = from + static_cast<std::size_t>(h) * stride;
    T* out = to + static_cast<std::size_t>(h) * kept;
    for (int i = 0; i < kept; ++i) out[i] = row[slots[i]];
  }
}

}  // namespace chances_detail
