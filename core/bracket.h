// The bracket of a 64-team single-elimination tournament as plain values:
// rounds, slots, teams, the picks array and an entry (names and picks).
//
// Team t (0 to 63) is the t-th line of the setup file and its first-round
// position. Round r (0 to 5) has 32 >> r games; game j of round 0 is team 2j
// against team 2j + 1, and slot j of round r >= 1 is fed by slots 2j and
// 2j + 1 of round r - 1. A pick is a team index, or -1 for none.
#pragma once

#include <algorithm>
#include <cstdint>

using int16 = std::int16_t;

constexpr int kRounds = 6;
constexpr int kSlots = 32;
constexpr int kTeams = 64;
constexpr int kGames = 63;
constexpr int kTeamNameSize = 20;  // team names: 19 characters and the terminator
constexpr int kNameSize = 21;      // contestant names: 20 characters

// Games in round r.
constexpr int games_in_round(int r) {
  return kSlots >> r;
}
// The slot of round r - 1 that feeds game (r, j) from the side team did not
// come from (r > 0): the game whose winner team beats there.
constexpr int other_feeder_slot(int team, int r, int j) {
  return (team >> r) == 2 * j ? 2 * j + 1 : 2 * j;
}
// Points a right pick of round r earns: 1, 2, 4, 8, 16, 32.
constexpr int round_points(int r) {
  return 1 << r;
}

// The seed of each position of a 16-team quarter, in bracket order.
inline constexpr int kSeedOrder[16] = {1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};
constexpr int team_seed(int team) {
  return kSeedOrder[team % 16];
}

// Every slot of a picks array empty.
// The games of a key (or a bracket) that hold a winner (a pick); the rest
// are open.
inline int decided_games(const int16 picks[][kSlots]) {
  int n = 0;
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s)
      if (picks[r][s] >= 0) ++n;
  return n;
}

inline void clear_picks(int16 picks[][kSlots]) {
  for (int r = 0; r < kRounds; ++r) std::fill(picks[r], picks[r] + kSlots, int16{-1});
}

// No guess of the final's total points.
constexpr int kNoTieBreak = -1;
constexpr int kMaxTieBreak = 9999;

// A contestant's bracket, or the result key: both names and the picks, and
// the contestant's guess of the final's total points (the key: the real
// total), or kNoTieBreak.
struct TEntry {
  TEntry() { clear_picks(picks); }
  char last_name[kNameSize] = {};
  char first_name[kNameSize] = {};
  int16 picks[kRounds][kSlots];
  int tie_break = kNoTieBreak;
};
