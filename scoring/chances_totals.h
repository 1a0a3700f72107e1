// The inner loops the engine's walks share: a game's points added to the
// totals of the groups still followed, the top total of an outcome and who
// holds it, and the picks of the groups kept when a walk lays them out anew.
#pragma once

#include <algorithm>
#include <cstddef>

#include "scoring/chances_tree.h"

namespace chances_detail {

// Team wins the game of row (the groups' picks there) for pts: cs = s plus
// the points where the pick is team, and, when Most, cmx = mx less them where
// a live pick lost. The outputs may be the inputs.
template <bool Most>
inline void add_game_points(const int8* __restrict row, int8 team, int16 pts, const int16* s,
                            const int16* mx, int16* cs, int16* cmx, int count) {
  for (int k = 0; k < count; ++k) {
    const int8 pick = row[k];
    cs[k] = static_cast<int16>(s[k] + (pick == team) * pts);
    if constexpr (Most)
      cmx[k] = static_cast<int16>(mx[k] - ((pick >= 0) & (pick != team) ? pts : 0));
  }
}

inline void add_game_points(const int8* row, int8 team, int16 pts, const int16* s, int16* out,
                            int count) {
  add_game_points<false>(row, team, pts, s, nullptr, out, nullptr, count);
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

// The picks of the slots kept (slots[i] the old slot of new slot i) in every
// game still open in state, from rows of stride from into rows of kept.
inline void keep_open_rows(const TTree& tree, const TWalkState& state, const int8* from, int stride,
                           const int* slots, int kept, int8* to) {
  for (int h = 0; h < tree.open; ++h) {
    if (state.winner[tree.open_game[h]] >= 0) continue;
    const int8* row = from + static_cast<std::size_t>(h) * stride;
    int8* out = to + static_cast<std::size_t>(h) * kept;
    for (int i = 0; i < kept; ++i) out[i] = row[slots[i]];
  }
}

}  // namespace chances_detail
