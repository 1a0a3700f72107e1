// Hypothetical results on a key: a team's next game, and the open games
// decided for the favourites or for an entry's picks, also on keys entered
// ahead of order.
#include "scoring/what_if_key.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/brackets.h"

namespace {

TEST(WhatIfKey, ATeamsNextGameIsTheFirstOfItsPathItHasNotWon) {
  TPicks key;
  first_team_key(key, 2);  // the first team of each game won rounds 0 and 1
  // A key ahead of order: team 16's quarter final decided, its feeders open.
  key[3][1] = 16;
  const struct {
    int team;
    TTeamNext next;
    int round, slot;
  } cases[] = {
      {0, TTeamNext::Open, 2, 0},    // won two games: the round of 16
      {1, TTeamNext::Out, -1, -1},   // lost its first game
      {4, TTeamNext::Open, 2, 0},    // the other team of that game
      {16, TTeamNext::Open, 2, 2},   // through the open round of 16 to its decided win
      {20, TTeamNext::Out, -1, -1},  // can no longer reach the game team 16 won
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.team);
    int round = -1;
    int slot = -1;
    EXPECT_EQ(next_game(key, c.team, round, slot), c.next);
    if (c.next == TTeamNext::Open) {
      EXPECT_EQ(round, c.round);
      EXPECT_EQ(slot, c.slot);
    }
  }
  TPicks all;
  first_team_key(all, 6);
  int round = 0;
  int slot = 0;
  EXPECT_EQ(next_game(all, 0, round, slot), TTeamNext::Champion);

  TPicks base;
  std::memcpy(base, key, sizeof base);
  EXPECT_TRUE(win_next_game(key, 4));
  EXPECT_EQ(key[2][0], 4);
  EXPECT_FALSE(win_next_game(key, 0));  // lost to 4 now
  EXPECT_EQ(hypothetical_results(base, key), 1);
}

TEST(WhatIfKey, TheRestGoesToTheFavouritesOrToAnEntrysPicksKeepingWhatIsDecided) {
  TPicks key;
  first_team_key(key, 2);
  key[3][1] = 20;  // decided ahead of order, for a seed 5 over the seed 1 of its quarter
  TPicks fav;
  std::memcpy(fav, key, sizeof fav);
  favourites_win_rest(fav);
  EXPECT_EQ(fav[2][2], 20);  // carried back: it must have won its round of 16
  EXPECT_EQ(fav[3][1], 20);
  EXPECT_EQ(fav[2][0], 0);  // seed 1 over seed 5
  EXPECT_EQ(fav[2][1], 8);  // seed 6 over seed 7
  EXPECT_EQ(fav[4][0], 0);  // seed 1 over seed 5
  EXPECT_EQ(fav[5][0], 0);  // seed 1 against seed 1: the upper team
  EXPECT_EQ(hypothetical_results(key, fav), 15 - 1);

  // An entry that picked team 12 (seed 7) to the title, and team 1 (out) in
  // the right half: its live picks win, the favourites the rest.
  TPicks picks;
  first_team_bracket(picks);
  carry(picks, 12, 5);
  picks[4][1] = 1;
  TPicks mine;
  std::memcpy(mine, key, sizeof mine);
  picks_win_rest(mine, picks);
  EXPECT_EQ(mine[2][1], 12);
  EXPECT_EQ(mine[4][0], 12);
  EXPECT_EQ(mine[5][0], 12);
  EXPECT_EQ(mine[3][1], 20);  // decided: stays
  EXPECT_EQ(mine[4][1], 32);  // team 1 is out: the favourite
}

}  // namespace
