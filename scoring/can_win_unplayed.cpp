#include "scoring/can_win_unplayed.h"

#include <array>
#include <cstdint>

// With no game played, S_X(O), the points entry X scores in outcome O, is the
// sum of round_points over the games whose winner in O is X's pick; every
// bracket of winners is an outcome O. Entry A can finish first, a tie
// counting, when some outcome O has S_B(O) <= S_A(O) for every other entry B.
//
// A complete bracket can (Yes). Its own picks are an outcome, and in it A
// scores every game's points, the most any entry can score: nobody scores
// more.
//
// That an entry B's picks include all of A's and more does not put A out:
// B's picks can all be wrong at once (pick each game's winner from its two
// teams or feeders' winners other than B's pick), and then both score 0. Only
// entries together can leave A behind in every outcome, so an incomplete
// bracket is settled by these two sound tests and otherwise left Unknown:
//
// - Yes, when an outcome is found where nobody scores more than A. The one
//   tried lets every pick of A come true that still can, and gives each other
//   game to the one of its two teams fewer other entries picked for it.
// - No, when the entries D whose picks include every pick of A cannot have
//   their further picks all wrong at once. Each B in D scores S_A(O) plus the
//   points of its further picks that are right in O, so then in every outcome
//   some B in D scores more than A. Whether a set of picks can all be wrong
//   at once is worked out game by game from the first round: the teams that
//   can win a game with every listed pick of the games up to it wrong are
//   those of its two feeders (both of which must have some), less the teams
//   listed for the game itself.

namespace {

using TMask = std::uint64_t;  // a set of teams
using TGameMasks = std::array<std::array<TMask, kSlots>, kRounds>;

constexpr TMask team_bit(int t) {
  return TMask{1} << t;
}

// The pick of game (r, j) if it is a team that plays there, else -1: a pick of
// a team that cannot win the game never scores, as no pick.
int pick(const TEntry& e, int r, int j) {
  const int t = e.picks[r][j];
  const int first = j << (r + 1);
  return t >= first && t < first + (2 << r) ? t : -1;
}

// A pick in every game, each the winner of one of the two games before it: a
// bracket that can come true as a whole.
bool complete(const TEntry& e) {
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) {
      const int t = pick(e, r, j);
      if (t < 0) return false;
      if (r > 0 && t != pick(e, r - 1, 2 * j) && t != pick(e, r - 1, 2 * j + 1)) return false;
    }
  return true;
}

// Whether some outcome has every team of wrong[r][j] lose game (r, j).
bool all_can_be_wrong(const TGameMasks& wrong) {
  std::array<TMask, kSlots> can_win{};
  for (int j = 0; j < games_in_round(0); ++j)
    can_win[j] = (team_bit(2 * j) | team_bit(2 * j + 1)) & ~wrong[0][j];
  for (int r = 1; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) {
      const TMask a = can_win[2 * j], b = can_win[2 * j + 1];
      can_win[j] = a && b ? (a | b) & ~wrong[r][j] : 0;
    }
  return can_win[0] != 0;
}

int score(const TEntry& e, const int16 winners[][kSlots]) {
  int points = 0;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (pick(e, r, j) >= 0 && pick(e, r, j) == winners[r][j]) points += round_points(r);
  return points;
}

// How many entries picked each team for each game.
using TPickCounts = std::array<std::array<std::array<int, kTeams>, kSlots>, kRounds>;

bool wins_somewhere(std::span<const TEntry> entries, std::size_t a, const TPickCounts& counts) {
  const TEntry& e = entries[a];
  int16 winners[kRounds][kSlots];
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) {
      const int x = r == 0 ? 2 * j : winners[r - 1][2 * j];
      const int y = r == 0 ? 2 * j + 1 : winners[r - 1][2 * j + 1];
      const int own = pick(e, r, j);
      // A's own pick where it can still come true; else the team fewer
      // entries picked (A's own pick, out already, is neither).
      const int w = own == x || own == y ? own : counts[r][j][y] < counts[r][j][x] ? y : x;
      winners[r][j] = static_cast<int16>(w);
    }
  const int mine = score(e, winners);
  for (std::size_t b = 0; b < entries.size(); ++b)
    if (b != a && score(entries[b], winners) > mine) return false;
  return true;
}

bool behind_in_every_outcome(std::span<const TEntry> entries, std::size_t a) {
  const TEntry& e = entries[a];
  TGameMasks further{};
  for (std::size_t b = 0; b < entries.size(); ++b) {
    if (b == a) continue;
    bool includes = true;
    for (int r = 0; r < kRounds && includes; ++r)
      for (int j = 0; j < games_in_round(r) && includes; ++j) {
        const int t = pick(e, r, j);
        includes = t < 0 || pick(entries[b], r, j) == t;
      }
    if (!includes) continue;
    for (int r = 0; r < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j) {
        const int t = pick(entries[b], r, j);
        if (t >= 0 && pick(e, r, j) < 0) further[r][j] |= team_bit(t);
      }
  }
  return !all_can_be_wrong(further);
}

}  // namespace

std::vector<TCanWin> can_win_unplayed(std::span<const TEntry> entries) {
  std::vector<TCanWin> answers(entries.size(), TCanWin::Unknown);
  TPickCounts counts{};
  bool counted = false;
  for (std::size_t a = 0; a < entries.size(); ++a) {
    if (complete(entries[a])) {
      answers[a] = TCanWin::Yes;
      continue;
    }
    if (!counted) {
      for (const TEntry& e : entries)
        for (int r = 0; r < kRounds; ++r)
          for (int j = 0; j < games_in_round(r); ++j)
            if (const int t = pick(e, r, j); t >= 0) ++counts[r][j][t];
      counted = true;
    }
    if (wins_somewhere(entries, a, counts)) {
      answers[a] = TCanWin::Yes;
    } else if (behind_in_every_outcome(entries, a)) {
      answers[a] = TCanWin::No;
    }
  }
  return answers;
}
