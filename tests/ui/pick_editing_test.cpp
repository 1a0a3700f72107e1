// What a click does to the bracket: advancing, replacing and removing picks,
// and typing the contestant's names.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/file_names.h"
#include "ui/window_fixture.h"

namespace {

// Sends mouse clicks to the bracket window and checks three things afterwards: the picks, the
// unsaved-edit flag and the number of repaints. Bracket tests click through the two button
// handlers at fixed points. Name tests first queue the dialog answers in pool.ui.inputs, then
// click the header, then read inputLog to see what was asked. Team t sits in slot t >> (r + 1) of
// round r, which is where the expected indices come from: team 5 goes through slots 2, 1 and 0.
class PickEditing : public WindowTest {
 protected:
  void left(int x, int y) {
    TPoint p(x, y);
    w().EvLButtonDown(0, p);
  }
  void right(int x, int y) {
    TPoint p(x, y);
    w().EvRButtonDown(0, p);
  }
};

// Points inside the bands of a few names.
constexpr int kTeam4[] = {20, 65};     // column 0, row 4
constexpr int kTeam5[] = {20, 80};     // column 0, row 5
// The right edge starts at team 32, so row 8 there is team 40.
constexpr int kTeam40[] = {600, 120};  // right edge, row 8
constexpr int kRound0Slot2[] = {100, 75};
constexpr int kRound1Slot1[] = {170, 90};
constexpr int kChampion[] = {300, 190};

TEST_F(PickEditing, LeftClickAdvancesATeamAndReplacingItDropsItsLaterPicks) {
  left(kTeam5[0], kTeam5[1]);
  EXPECT_EQ(w().team_picks[0][2], 5);
  EXPECT_EQ(w().not_saved_data, 1);
  left(kRound0Slot2[0], kRound0Slot2[1]);
  EXPECT_EQ(w().team_picks[1][1], 5);
  left(kRound1Slot1[0], kRound1Slot1[1]);
  EXPECT_EQ(w().team_picks[2][0], 5);

  // Team 4 shares slot 2 of round 0 with team 5 (4 >> 1 and 5 >> 1 are both 2), so it replaces 5
  // there, and the later picks of 5 lose their support.
  left(kTeam4[0], kTeam4[1]);
  EXPECT_EQ(w().team_picks[0][2], 4);
  EXPECT_EQ(w().team_picks[1][1], -1);
  EXPECT_EQ(w().team_picks[2][0], -1);
  // One repaint for each of the four clicks; dropping the later picks adds none.
  EXPECT_EQ(pool.ui.invalidations, 4);
}

TEST_F(PickEditing, RightHalfTeamAdvancesIntoItsOwnSlot) {
  left(kTeam40[0], kTeam40[1]);
  // 40 >> 1 is 20.
  EXPECT_EQ(w().team_picks[0][20], 40);
}

TEST_F(PickEditing, LeftClickOnAnEmptyPickChangesNothingButRepaints) {
  left(kRound0Slot2[0], kRound0Slot2[1]);
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_EQ(pool.ui.invalidations, 1);
}

// The flag follows the click, not a difference in the picks: the slot already holds 5 and still
// counts as edited.
TEST_F(PickEditing, AdvancingAnAdvancedPickAgainMarksTheBracketEdited) {
  w().team_picks[0][2] = 5;
  w().team_picks[1][1] = 5;
  left(kRound0Slot2[0], kRound0Slot2[1]);
  EXPECT_EQ(w().team_picks[1][1], 5);
  EXPECT_EQ(w().not_saved_data, 1);
}

TEST_F(PickEditing, ChampionCannotAdvanceButCanBeRemoved) {
  first_team_bracket(w().team_picks);
  const Picks full = picks_of(w());
  left(kChampion[0], kChampion[1]);
  EXPECT_EQ(picks_of(w()), full);
  right(kChampion[0], kChampion[1]);
  // Only the title goes; team 0 keeps its place in the round before, because removal runs towards
  // later rounds.
  EXPECT_EQ(w().team_picks[5][0], -1);
  EXPECT_EQ(w().team_picks[4][0], 0);
  EXPECT_EQ(w().not_saved_data, 1);
}

// The first column holds the teams themselves, so there is no pick to remove, yet the click still
// repaints.
TEST_F(PickEditing, RightClickOnATeamNameChangesNothing) {
  first_team_bracket(w().team_picks);
  const Picks full = picks_of(w());
  right(kTeam5[0], kTeam5[1]);
  EXPECT_EQ(picks_of(w()), full);
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_EQ(pool.ui.invalidations, 1);
}

TEST_F(PickEditing, RemovingAPickRemovesEveryLaterPickOfThatTeamOnly) {
  const int16 chain[] = {5, 5, 5, 5, 5, 5};
  for (int r = 0; r < kRounds; ++r) w().team_picks[r][5 >> (r + 1)] = chain[r];
  // Slot 3 feeds the same round 1 game as slot 2, so a removal that cleared by game instead of by
  // team would show here.
  w().team_picks[0][3] = 7;  // another team's pick stays
  right(kRound0Slot2[0], kRound0Slot2[1]);
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(w().team_picks[r][5 >> (r + 1)], -1) << r;
  EXPECT_EQ(w().team_picks[0][3], 7);
}

// Each queued input answers one dialog in turn, and std::nullopt stands for Cancel.
class NamesDialog : public WindowTest {
 protected:
  void click_header() {
    TPoint p(200, 10);
    EXPECT_EQ(w().test_mouse_hit(p, 0), 1);
  }
  void set_names(const char* first, const char* last) {
    std::snprintf(w().first_name, sizeof w().first_name, "%s", first);
    std::snprintf(w().last_name, sizeof w().last_name, "%s", last);
  }
};

TEST_F(NamesDialog, AsksFirstThenLastNameWithTheCurrentNames) {
  set_names("Ada", "Lovelace");
  pool.ui.inputs = {std::string("Grace"), std::string("Hopper")};
  click_header();
  ASSERT_EQ(pool.ui.inputLog.size(), 2u);
  EXPECT_EQ(pool.ui.inputLog[0].caption, "Contestant Name");
  EXPECT_EQ(pool.ui.inputLog[0].prompt, "Enter the new first name");
  EXPECT_EQ(pool.ui.inputLog[0].initialText, "Ada");
  EXPECT_EQ(pool.ui.inputLog[1].caption, "Contestant Name");
  EXPECT_EQ(pool.ui.inputLog[1].prompt, "Enter the new last name");
  EXPECT_EQ(pool.ui.inputLog[1].initialText, "Lovelace");
  EXPECT_STREQ(w().first_name, "Grace");
  EXPECT_STREQ(w().last_name, "Hopper");
  EXPECT_EQ(w().not_saved_data, 1);
}

TEST_F(NamesDialog, CancelOnTheFirstNameKeepsBothNames) {
  set_names("Ada", "Lovelace");
  pool.ui.inputs = {std::nullopt};
  click_header();
  // One logged dialog shows that the cancel also skips the question for the last name.
  EXPECT_EQ(pool.ui.inputLog.size(), 1u);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_STREQ(w().last_name, "Lovelace");
  EXPECT_EQ(w().not_saved_data, 0);
}

// Each name is stored as its own dialog is accepted, so a later cancel does not roll the first one
// back, and the edit flag stays set.
TEST_F(NamesDialog, CancelOnTheLastNameKeepsTheNewFirstName) {
  set_names("Ada", "Lovelace");
  pool.ui.inputs = {std::string("Grace"), std::nullopt};
  click_header();
  EXPECT_STREQ(w().first_name, "Grace");
  EXPECT_STREQ(w().last_name, "Lovelace");
  EXPECT_EQ(w().not_saved_data, 1);
}

TEST_F(NamesDialog, SameNamesTypedAgainAreNoEdit) {
  set_names("Ada", "Lovelace");
  // The leading blanks go before the comparison, so this equals the stored "Ada".
  pool.ui.inputs = {std::string("  Ada"), std::string("Lovelace")};
  click_header();
  EXPECT_EQ(w().not_saved_data, 0);
}

// The fields take no more than an entry file holds of a name, 20 bytes of
// UTF-8, so a typed name is never cut without the user seeing it; a name
// that fills them is kept whole, accented letters included.
TEST_F(NamesDialog, TheFieldsTakeWhatTheFileHoldsAndNamesLoseLeadingBlanks) {
  const std::string full = "Mu\u00f1oz-Garc\u00eda Jos\u00e9";  // 20 bytes, 17 letters
  pool.ui.inputs = {full, std::string("Maximiliana-Josephin")};
  click_header();
  ASSERT_EQ(pool.ui.inputLog.size(), 2u);
  EXPECT_EQ(pool.ui.inputLog[0].limit, 20);
  EXPECT_EQ(pool.ui.inputLog[1].limit, 20);
  EXPECT_EQ(std::string(w().first_name), full);
  EXPECT_STREQ(w().last_name, "Maximiliana-Josephin");
  // Only leading white space is dropped, the tab included; the blank after "Lee" stays.
  pool.ui.inputs = {std::string("   Bo"), std::string("\tLee ")};
  click_header();
  EXPECT_STREQ(w().first_name, "Bo");
  EXPECT_STREQ(w().last_name, "Lee ");
}

// A first name equal to the token is not offered as text to edit, and Cancel must leave the token
// in place.
TEST_F(NamesDialog, ResultKeyStartsTheFirstNameEmpty) {
  set_names(result_name_token, "");
  pool.ui.inputs = {std::nullopt};
  click_header();
  ASSERT_EQ(pool.ui.inputLog.size(), 1u);
  EXPECT_EQ(pool.ui.inputLog[0].initialText, "");
  EXPECT_STREQ(w().first_name, result_name_token);
}

TEST_F(NamesDialog, EitherButtonOpensTheDialogsAndRepaints) {
  pool.ui.inputs = {std::nullopt};
  TPoint p(404, 18);
  w().EvRButtonDown(0, p);
  EXPECT_EQ(pool.ui.inputLog.size(), 1u);
  EXPECT_EQ(pool.ui.invalidations, 1);
}

}  // namespace
