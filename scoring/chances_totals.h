// The inner loops the engine's walks share: a game's points added to the
// totals of the groups still followed (and those of a winner's whole way
// up), the top total of an outcome and who holds it, and the picks of the
// groups kept when a walk lays them out anew.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scoring/chances_loser.h"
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

// Below this many teams that lose a game, add_game_points takes a pass over
// the slots for each of them rather than look its points up slot by slot.
constexpr int kFewTeams = 8;

// add_game_points<true> for game g of tree, by team where the tree's points
// are. The live picks of row are teams that can still win g.
inline void add_game_points(const TTree& tree, int g, const int8* row, int8 team, const int16* s,
                            const int16* mx, int16* cs, int16* cmx, int count) {
  if (tree.uniform) {
    add_game_points<true>(row, team, tree.points[g], s, mx, cs, cmx, count);
    return;
  }
  const uint64 losers = tree.candidates[g] & ~(uint64{1} << team);
  if (std::popcount(losers) >= kFewTeams) {
    add_game_points<true, true>(row, team, tree.team_points[g][team], s, mx, cs, cmx, count,
                                tree.team_points[g]);
    return;
  }
  // A pass for team and one for each team that lost, each eight slots at a
  // time.
  add_game_points<false>(row, team, tree.team_points[g][team], s, nullptr, cs, nullptr, count);
  const int16* from = mx;
  for (uint64 left = losers; left; left &= left - 1) {
    const int8 lost = static_cast<int8>(std::countr_zero(left));
    const int16 pts = tree.team_points[g][lost];
    for (int k = 0; k < count; ++k)
      cmx[k] = static_cast<int16>(from[k] - (-static_cast<int16>(row[k] == lost) & pts));
    from = cmx;
  }
  if (from != cmx) std::copy(mx, mx + count, cmx);
}

inline void add_game_points(const int8* row, int8 team, int16 pts, const int16* s, int16* out,
                            int count) {
  add_game_points<false>(row, team, pts, s, nullptr, out, nullptr, count);
}

#if defined(__SSE2__)
// Eight slots' picks, one 16-bit lane each.
inline __m128i picks_of(const int8* row) {
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
  return _mm_srai_epi16(_mm_unpacklo_epi8(bytes, bytes), 8);
}

// Eight slots' cells, each field in 16-bit lanes.
struct TCellLanes {
  __m128i earn, pot, event_most, event_pick;
};

inline TCellLanes cells_of(const TLoserCell* cell) {
  static_assert(offsetof(TLoserCell, earn) == 0 && offsetof(TLoserCell, pot) == 2 &&
                offsetof(TLoserCell, event_most) == 4 && offsetof(TLoserCell, event_pick) == 6);
  const auto load = [cell](int i) {
    return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cell) + i));
  };
  const __m128 c01 = load(0), c23 = load(1), c45 = load(2), c67 = load(3);
  // Two cells a vector; their first halves (earn, pot) side by side, then
  // their second (event_most, event_pick).
  const auto halves = [](__m128 a, __m128 b, auto which) {
    return _mm_castps_si128(_mm_shuffle_ps(a, b, decltype(which)::value));
  };
  using TFirst = std::integral_constant<int, _MM_SHUFFLE(2, 0, 2, 0)>;
  using TSecond = std::integral_constant<int, _MM_SHUFFLE(3, 1, 3, 1)>;
  const __m128i first_lo = halves(c01, c23, TFirst{}), first_hi = halves(c45, c67, TFirst{});
  const __m128i second_lo = halves(c01, c23, TSecond{}), second_hi = halves(c45, c67, TSecond{});
  // The low 16 bits of each 32 (times 1 plus the next times 0), the next 16,
  // and the third byte, with their signs.
  const auto low = [](__m128i v) { return _mm_madd_epi16(v, _mm_set1_epi32(1)); };
  const auto high = [](__m128i v) { return _mm_srai_epi32(v, 16); };
  const auto third = [](__m128i v) { return _mm_srai_epi32(_mm_slli_epi32(v, 8), 24); };
  return {_mm_packs_epi32(low(first_lo), low(first_hi)),
          _mm_packs_epi32(high(first_lo), high(first_hi)),
          _mm_packs_epi32(low(second_lo), low(second_hi)),
          _mm_packs_epi32(third(second_lo), third(second_hi))};
}
#endif

// Under a bonus by the loser: team wins the game of row, a right pick
// earning what its cell's earn says there and a live pick that lost giving
// up what its pot says (see chances_loser.h). The outputs may be the inputs.
inline void add_earned_points(const int8* __restrict row, int8 team,
                              const TLoserCell* __restrict cell, const int16* s, const int16* mx,
                              int16* cs, int16* cmx, int count) {
  // With masks, not branches, eight slots at a time.
  int k = 0;
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi16(team), none = _mm_set1_epi16(-1);
  for (; k + 8 <= count; k += 8) {
    const TCellLanes c = cells_of(cell + k);
    const __m128i pick = picks_of(row + k);
    const __m128i right = _mm_cmpeq_epi16(pick, want);
    const __m128i lost = _mm_andnot_si128(right, _mm_cmpgt_epi16(pick, none));
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
    const __m128i most = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mx + k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cs + k),
                     _mm_add_epi16(now, _mm_and_si128(right, c.earn)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cmx + k),
                     _mm_sub_epi16(most, _mm_and_si128(lost, c.pot)));
  }
#endif
  for (; k < count; ++k) {
    const int16 pick = row[k];
    const int16 right = static_cast<int16>(-(pick == team));
    const int16 lost = static_cast<int16>(-((pick >= 0) & (pick != team)));
    cs[k] = static_cast<int16>(s[k] + (right & cell[k].earn));
    cmx[k] = static_cast<int16>(mx[k] - (lost & cell[k].pot));
  }
}

// Under a bonus by the loser: loser won the game of row (the groups' picks
// there, and their cells), the game above it won by winner. The groups whose
// pick there was winner (event_pick) get its bonus, right_bonus where they
// picked loser here too, else other_bonus, and give up the rest of the most
// they counted on (event_most), when Most. In place.
template <bool Most = true>
inline void add_loser_bonus(const int8* __restrict row, const TLoserCell* __restrict cell,
                            int8 winner, int8 loser, int16 right_bonus, int16 other_bonus, int16* s,
                            int16* mx, int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i by = _mm_set1_epi16(loser), above = _mm_set1_epi16(winner);
  const __m128i right = _mm_set1_epi16(right_bonus), other = _mm_set1_epi16(other_bonus);
  for (; k + 8 <= count; k += 8) {
    const TCellLanes c = cells_of(cell + k);
    const __m128i mine = _mm_cmpeq_epi16(picks_of(row + k), by);
    const __m128i theirs = _mm_cmpeq_epi16(c.event_pick, above);
    const __m128i bonus = _mm_or_si128(_mm_and_si128(mine, right), _mm_andnot_si128(mine, other));
    __m128i* now = reinterpret_cast<__m128i*>(s + k);
    _mm_storeu_si128(now, _mm_add_epi16(_mm_loadu_si128(now), _mm_and_si128(theirs, bonus)));
    if constexpr (Most) {
      __m128i* most = reinterpret_cast<__m128i*>(mx + k);
      const __m128i rest = _mm_and_si128(theirs, _mm_sub_epi16(c.event_most, bonus));
      _mm_storeu_si128(most, _mm_sub_epi16(_mm_loadu_si128(most), rest));
    }
  }
#endif
  for (; k < count; ++k) {
    const int16 mine = static_cast<int16>(-(row[k] == loser));
    const int16 theirs = static_cast<int16>(-(cell[k].event_pick == winner));
    const int16 bonus = static_cast<int16>((mine & right_bonus) | (~mine & other_bonus));
    s[k] = static_cast<int16>(s[k] + (theirs & bonus));
    if constexpr (Most) mx[k] = static_cast<int16>(mx[k] - (theirs & (cell[k].event_most - bonus)));
  }
}

// The totals and most of count groups after team won the open games of
// path (its free game first, then those below) of tree, from s and mx into
// out_s and out_mx (which may be s and mx): the points of each, and under a
// bonus by the loser the bonus of the game above whose loser team now is,
// by winner (every game's winner, the path's played). picks, and under a
// bonus by the loser loser, are the groups' rows of stride by open game.
inline void add_path_points(const TTree& tree, const int8* winner, const int8* picks,
                            const TLoserCell* loser, int stride, int count, int team,
                            const int8* path, int len, const int16* s, const int16* mx,
                            int16* out_s, int16* out_mx) {
  for (int p = 0; p < len; ++p) {
    const int h = path[p];
    const std::size_t row = static_cast<std::size_t>(h) * stride;
    if (tree.by_loser)
      add_earned_points(picks + row, static_cast<int8>(team), loser + row, s, mx, out_s, out_mx,
                        count);
    else
      add_game_points(tree, tree.open_game[h], picks + row, static_cast<int8>(team), s, mx, out_s,
                      out_mx, count);
    s = out_s;
    mx = out_mx;
  }
  if (!tree.by_loser || len == 0) return;
  const int x = loser_of_game(winner, tree.open_game[path[0]]);
  if (x < 0) return;
  const int w = winner[x];
  const std::size_t row = static_cast<std::size_t>(path[0]) * stride;
  add_loser_bonus(picks + row, loser + row, static_cast<int8>(w), static_cast<int8>(team),
                  static_cast<int16>(loser_bonus(tree, x, w, team, true)),
                  static_cast<int16>(loser_bonus(tree, x, w, team, false)), out_s, out_mx, count);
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

// The same for two kinds of rows at once (the picks and their cells), each
// slot looked up once for both.
template <typename T, typename U>
inline void keep_open_rows(const TTree& tree, const TWalkState& state, const T* from,
                           const U* from_too, int stride, const int* slots, int kept, T* to,
                           U* to_too) {
  for (int h = 0; h < tree.open; ++h) {
    if (state.winner[tree.open_game[h]] >= 0) continue;
    const T* row = from + static_cast<std::size_t>(h) * stride;
    const U* row_too = from_too + static_cast<std::size_t>(h) * stride;
    T* out = to + static_cast<std::size_t>(h) * kept;
    U* out_too = to_too + static_cast<std::size_t>(h) * kept;
    for (int i = 0; i < kept; ++i) {
      const int k = slots[i];
      out[i] = row[k];
      out_too[i] = row_too[k];
    }
  }
}

}  // namespace chances_detail
