// The pick rules called directly: check_picks and its range pass.
#include "core/pick_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/brackets.h"

namespace {

TEST(CheckPicks, AConsistentBracketIsLeftAsItIs) {
  for (unsigned seed : {1u, 2u, 3u}) {
    TPicks p, before;
    varied_bracket(p, seed);
    p[5][0] = -1;  // an open final
    std::memcpy(before, p, sizeof p);
    check_picks(p);
    EXPECT_EQ(std::memcmp(before, p, sizeof p), 0) << seed;
  }
}

TEST(CheckPicks, APickNoFeederCarriesGoesWithEveryPickOnIt) {
  TPicks p;
  first_team_bracket(p);  // team 0 wins everything on the left
  p[0][0] = 1;            // but loses its first game
  check_picks(p);
  EXPECT_EQ(p[0][0], 1);
  for (int r = 1; r < kRounds; ++r) EXPECT_EQ(p[r][0], -1) << r;
  EXPECT_EQ(p[4][1], 32);  // the right half stands
  // Either feeder may carry a pick.
  carry(p, 1, 5);
  check_picks(p);
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(p[r][0], 1) << r;
}

TEST(CheckPicks, ATeamOutsideItsGamesRangeIsNoPick) {
  TPicks p;
  clear_picks(p);
  p[0][0] = 2;   // game 0 is teams 0 and 1
  p[0][1] = 70;  // no such team
  p[0][2] = 4;
  p[1][1] = 4;  // game 1 of round 2 is teams 4 to 7
  check_picks(p);
  EXPECT_EQ(p[0][0], -1);
  EXPECT_EQ(p[0][1], -1);
  EXPECT_EQ(p[1][1], 4);
}

// The feeder pass runs once, before the range pass: a pick resting on a
// feeding pick that the range pass clears stays.
TEST(CheckPicks, APickRestingOnAnOutOfRangeFeederStays) {
  TPicks p;
  clear_picks(p);
  p[0][0] = 2;  // out of range
  p[1][0] = 2;  // rests on it
  check_picks(p);
  EXPECT_EQ(p[0][0], -1);
  EXPECT_EQ(p[1][0], 2);
}

TEST(CheckPicks, SpareSlotsAreNeverTouched) {
  TPicks p;
  first_team_bracket(p);
  p[1][20] = 99;  // round 2 has 16 games
  p[5][1] = 7;
  check_picks(p);
  clear_out_of_range_picks(p);
  EXPECT_EQ(p[1][20], 99);
  EXPECT_EQ(p[5][1], 7);
}

}  // namespace
