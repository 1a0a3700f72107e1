// Who can win before any game is played, told without playing out outcomes,
// held against an exact search over every outcome on pools of two and three
// entries: complete brackets, clones, brackets with picks taken away, empty
// and scattered ones.
#include "scoring/can_win_unplayed.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "scoring/can_still_win.h"
#include "scoring/can_win_reference.h"
#include "support/brackets.h"

namespace {

TEntry complete(unsigned seed) {
  TEntry e;
  varied_bracket(e.picks, seed);
  return e;
}

// A bracket of one kind or another, some of them made from the pool so far.
TEntry some_entry(std::mt19937& rng, const std::vector<TEntry>& pool) {
  TEntry e;
  const unsigned kind = rng() % 6;
  if (pool.empty() || kind == 0) return complete(static_cast<unsigned>(rng()));
  e = pool[rng() % pool.size()];
  switch (kind) {
    case 1:  // a clone
      break;
    case 2:  // teams taken out from a round on, as a right click does
      for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n) {
        const int team = static_cast<int>(rng() % kTeams);
        for (int r = static_cast<int>(rng() % kRounds); r < kRounds; ++r)
          for (int j = 0; j < games_in_round(r); ++j)
            if (e.picks[r][j] == team) e.picks[r][j] = -1;
      }
      break;
    case 3:  // picks taken away anywhere
      for (int r = 0; r < kRounds; ++r)
        for (int j = 0; j < games_in_round(r); ++j)
          if (rng() % 3 == 0) e.picks[r][j] = -1;
      break;
    case 4:  // empty
      clear_picks(e.picks);
      break;
    default:  // a few picks anywhere, some of teams that cannot play there
      clear_picks(e.picks);
      for (int n = 1 + static_cast<int>(rng() % 6); n > 0; --n) {
        const int r = static_cast<int>(rng() % kRounds);
        e.picks[r][rng() % games_in_round(r)] = static_cast<int16>(rng() % kTeams);
      }
      break;
  }
  return e;
}

// The search itself is held against the chances engine, which plays out
// every outcome where few games are open.
TEST(CanWinReference, AgreesWithThePlayOutOfFifteenOpenGames) {
  TPicks key;
  first_team_key(key, 2);
  std::mt19937 rng(11);
  int no = 0;
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<TEntry> pool;
    const int n = 2 + trial % 2;
    while (static_cast<int>(pool.size()) < n) pool.push_back(some_entry(rng, pool));
    const std::vector<TCanWin> played = can_still_win(key, pool);
    const std::vector<bool> searched = reference_can_win(key, pool);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(played[i], searched[i] ? TCanWin::Yes : TCanWin::No) << trial << " " << i;
      no += searched[i] ? 0 : 1;
    }
  }
  EXPECT_GT(no, 0);
}

TEST(CanWinUnplayed, EverySettledAnswerIsTheSearchs) {
  TPicks open;
  clear_picks(open);
  std::mt19937 rng(5);
  int settled = 0, answers = 0, no = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<TEntry> pool;
    const int n = 2 + trial % 2;
    while (static_cast<int>(pool.size()) < n) pool.push_back(some_entry(rng, pool));
    const std::vector<TCanWin> told = can_win_unplayed(pool);
    const std::vector<bool> searched = reference_can_win(open, pool);
    for (int i = 0; i < n; ++i) {
      ++answers;
      if (told[i] == TCanWin::Unknown) continue;
      ++settled;
      no += told[i] == TCanWin::No ? 1 : 0;
      EXPECT_EQ(told[i], searched[i] ? TCanWin::Yes : TCanWin::No) << trial << " " << i;
    }
    // The answers of the program come from here when no game is played.
    EXPECT_EQ(can_still_win(open, pool), told);
  }
  EXPECT_GT(settled, answers * 9 / 10);
  EXPECT_GT(no, 0);
}

TEST(CanWinUnplayed, CasesOfPicksThatIncludeAnothersPicks) {
  TPicks open;
  clear_picks(open);
  const TEntry full = complete(3);
  TEntry part = full;  // the same picks, less the second half of round 2 on
  for (int r = 1; r < kRounds; ++r)
    for (int j = games_in_round(r) / 2; j < games_in_round(r); ++j) part.picks[r][j] = -1;
  TEntry empty;
  TEntry one;  // team 0 wins its first game, and nothing else
  one.picks[0][0] = 0;
  TEntry one_and_2 = one, one_and_3 = one;  // and either team of the next game
  one_and_2.picks[0][1] = 2;
  one_and_3.picks[0][1] = 3;

  const std::vector<std::vector<TEntry>> pools = {
      {full, full},                 // clones tie
      {part, full},                 // the full one's further picks can all be wrong: 0 to 0
      {empty, full},                // the same
      {one, one_and_2, one_and_3},  // one of the two is always ahead
      {part, part, full},
  };
  const std::vector<std::vector<TCanWin>> expected = {
      {TCanWin::Yes, TCanWin::Yes},
      {TCanWin::Yes, TCanWin::Yes},
      {TCanWin::Yes, TCanWin::Yes},
      {TCanWin::No, TCanWin::Yes, TCanWin::Yes},
      {TCanWin::Yes, TCanWin::Yes, TCanWin::Yes},
  };
  for (std::size_t p = 0; p < pools.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(can_win_unplayed(pools[p]), expected[p]);
    std::vector<bool> searched;
    for (TCanWin c : expected[p]) searched.push_back(c == TCanWin::Yes);
    EXPECT_EQ(reference_can_win(open, pools[p]), searched);
  }
}

}  // namespace
