// The last few open games of a subtree played out at once, as the walks do
// it: one lane per outcome, each outcome's winners and seeded odds, and the
// points by outcome of a pick of each team that wins a game somewhere.
//
// What the walks then do with the totals (the top of each outcome, or the
// paid places) is their own; the outcomes and their tables are the same.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scoring/chances_tree.h"

namespace chances_detail {

// Open games a subtree may have left to be played out at once: one lane per
// outcome.
constexpr int kLeafGames = 5;
constexpr int kLeafLanes = 1 << kLeafGames;
// No pick: no game above whose bonus a leaf's game decides.
constexpr int8 kNoEvent = 100;

// A value (a total, or points) for each outcome of a leaf.
struct alignas(16) TLanes {
  int16 lane[kLeafLanes];
};
static_assert(kLeafLanes % 16 == 0 && kLeafLanes <= 32);

// The set of every lane of a leaf of so many outcomes.
constexpr unsigned all_lanes(int lanes) {
  return lanes >= 32 ? ~0u : (1u << lanes) - 1;
}

#if defined(__SSE2__)
// Eight lanes from lane 8 * part on.
inline __m128i load_part(const TLanes& v, int part) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(v.lane + 8 * part));
}
inline void store_part(TLanes& v, int part, __m128i x) {
  _mm_store_si128(reinterpret_cast<__m128i*>(v.lane + 8 * part), x);
}
#endif

// value in the lanes of the bits of lanes, 0 in the others.
inline TLanes lanes_of(unsigned lanes, int16 value) {
  TLanes out;
#if defined(__SSE2__)
  const __m128i bits = _mm_set_epi16(128, 64, 32, 16, 8, 4, 2, 1);
  const __m128i v = _mm_set1_epi16(value);
  for (int part = 0; part < kLeafLanes / 8; ++part) {
    const __m128i these =
        _mm_and_si128(_mm_set1_epi16(static_cast<short>(lanes >> (8 * part) & 0xff)), bits);
    store_part(out, part, _mm_and_si128(_mm_cmpeq_epi16(these, bits), v));
  }
#else
  for (int l = 0; l < kLeafLanes; ++l)
    out.lane[l] = static_cast<int16>(-static_cast<int>(lanes >> l & 1) & value);
#endif
  return out;
}

// a + b lane by lane.
inline TLanes sum_lanes(const TLanes& a, const TLanes& b) {
  TLanes out;
  for (int l = 0; l < kLeafLanes; ++l) out.lane[l] = static_cast<int16>(a.lane[l] + b.lane[l]);
  return out;
}

// The outcomes of the open games left in a subtree, one lane each in the
// walk's order, and the points a pick scores in them.
struct TLeafOutcomes {
  int games = 0;  // open games left
  int8 game[kLeafGames] = {};
  int lanes = 0;     // outcomes: 2^games at most
  unsigned all = 0;  // a bit per outcome
  int8 winner[kLeafLanes][kLeafGames] = {};
  double mass[kLeafLanes] = {};
  // Per game, each team that wins it somewhere (slot 1 on; slot 0: none):
  // the outcomes it wins, and the points by outcome of a pick of it; the
  // slot of each pick (by pick + 1), 0 between leaves.
  int teams[kLeafGames] = {};
  int8 team[kLeafGames][kLeafLanes + 1] = {};
  unsigned wins[kLeafGames][kLeafLanes + 1] = {};
  TLanes points[kLeafGames][kLeafLanes + 1] = {};
  std::uint8_t slot_of[kLeafGames][kTeams + 1] = {};
  // Under a bonus by the loser (coin leaves, see loser_points): by game,
  // own_points[..][6 * bonus + coin] (coin as in TLoserCell); and the winner
  // of the game above game i whose loser game i's winner is (kNoEvent).
  TLanes own_points[kLeafGames][12] = {};
  int8 above[kLeafGames] = {};
  // The leaf's games, and each game and above, those tables were made for
  // (tables_games -1: none): leaves met one after the other share many.
  int tables_games = -1;
  int8 tables_game[kLeafGames] = {};
  int8 tables_above[kLeafGames] = {};
};

// Lists the open games left in state as leaf's (at most kLeafGames); true
// when each has its two teams known.
bool gather_leaf(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf);

// Every outcome of the games left, depth-first as the walk would meet them:
// their winners and seeded odds (mass that of the subtree), from lane
// leaf.lanes on. state is as it was after (state.next is the caller's to
// restore).
void leaf_outcomes(const TTree& tree, TWalkState& state, TLeafOutcomes& leaf, double mass);

// The outcomes of the games left when each has its two teams known: then
// every game is a coin flip of its own (the walk decides a game's feeders
// before it only where the key does), lane o's winner of game i its second
// team when bit i of o is set. Gives each game's teams their slots.
void coin_outcomes(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf, double mass);

// After leaf_outcomes: each game's teams that win it somewhere, their slots
// and the outcomes they win.
void give_slots(TLeafOutcomes& leaf);

// Without a bonus by the loser: the points by outcome of a pick of each
// team that wins a game of the leaf somewhere.
void pick_points(const TTree& tree, TLeafOutcomes& leaf);

// Under a bonus by the loser, in a leaf whose games each have their two
// teams known: the points by outcome of a pick of each team, by whether the
// entry had the loser right there (see TLoserCell's coin); and the bonus of
// the game above by the pick here, for the groups whose pick there beat
// this game's winner (above). A game's tables rest on nothing else (its
// teams and their outcomes follow from the game and the leaf's games), so
// those of the leaf before stand where these are the same.
void loser_points(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf);

// Takes back the slots of the leaf's teams, for the next leaf.
inline void clear_slots(TLeafOutcomes& leaf) {
  for (int i = 0; i < leaf.games; ++i)
    for (int j = 1; j <= leaf.teams[i]; ++j) leaf.slot_of[i][leaf.team[i][j] + 1] = 0;
}

}  // namespace chances_detail
