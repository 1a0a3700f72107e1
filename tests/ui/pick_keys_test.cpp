// Entering picks with the keyboard: the arrows move between games and
// choose, typed letters choose the team whose name they begin.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/folder_entries.h"
#include "ui/command_ids.h"
#include "ui/window_fixture.h"

namespace {

class PickKeys : public WindowTest {
 protected:
  void key(TKey k, const char* text = "") { EXPECT_TRUE(w().KeyDown(k, text)); }
  void type(const std::string& letters) {
    for (char c : letters) {
      const char one[2] = {c, '\0'};
      key(TKey::Text, one);
    }
  }
  TEntry shown() {
    TEntry e;
    std::memcpy(e.picks, w().team_picks, sizeof e.picks);
    return e;
  }
};

TEST_F(PickKeys, AWholeBracketIsTypedWithTheArrowsAlone) {
  key(TKey::Down);  // the first key only shows the mark, on the first game
  EXPECT_EQ(w().key_game, 0);
  EXPECT_EQ(picks_of(w()), no_picks());
  for (int g = 0; g < kGames; ++g) key(g % 2 ? TKey::Left : TKey::Right);
  EXPECT_EQ(empty_picks(shown()), 0);
  EXPECT_EQ(w().team_picks[0][0], 1);  // Right: the lower team
  EXPECT_EQ(w().team_picks[0][1], 2);  // Left: the upper team
  EXPECT_EQ(w().key_game, kGames - 1);
  EXPECT_EQ(w().not_saved_data, 1);

  // Back up to the final and choose again: the champion changes.
  const int champion = w().team_picks[5][0];
  key(TKey::Up);
  key(TKey::Down);
  key(champion == w().game_team(kGames - 1, 0) ? TKey::Right : TKey::Left);
  EXPECT_NE(w().team_picks[5][0], champion);
  EXPECT_GE(w().team_picks[5][0], 0);
  // A game whose teams are not known yet takes no choice.
  w().team_picks[0][0] = -1;
  w().QC_team_picks();
  w().key_game = 32;
  key(TKey::Left);  // the upper team, not known: nothing changes
  EXPECT_EQ(w().team_picks[1][0], 2);
  EXPECT_EQ(w().key_game, 32);
}

TEST_F(PickKeys, TypedLettersChooseTheTeamTheyBegin) {
  std::snprintf(w().team[0], sizeof w().team[0], "%s", "Fairleigh Dickinson");
  std::snprintf(w().team[1], sizeof w().team[1], "%s", "Fairfield");
  std::snprintf(w().team[2], sizeof w().team[2], "%s", "Zenith");
  key(TKey::Down);
  type("fair");  // both teams begin so: nothing chosen yet
  EXPECT_EQ(w().team_picks[0][0], -1);
  type("f");
  EXPECT_EQ(w().team_picks[0][0], 1);
  EXPECT_EQ(w().key_game, 1);
  type("q");  // neither team: forgotten
  EXPECT_EQ(w().team_picks[0][1], -1);
  type("Z");
  EXPECT_EQ(w().team_picks[0][1], 2);
  EXPECT_EQ(w().key_game, 2);

  // A choice by key is one undo, as a click is.
  w().HandleCommand(CM_EDITUNDO);
  EXPECT_EQ(w().team_picks[0][1], -1);
  EXPECT_EQ(w().team_picks[0][0], 1);
}

}  // namespace
