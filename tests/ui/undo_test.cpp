// Edit/Undo and Redo of pick and name edits: the history of one bracket,
// what they do to the unsaved-edits mark, and the history's end on a load.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "ui/command_ids.h"
#include "ui/window_fixture.h"

namespace {

class Undo : public WindowTest {
 protected:
  // Team 5 carried from its first game to the title: six picks.
  void carry_team_5() {
    w().make_team_correction(0, 5, 0);
    for (int c = 1; c <= 5; ++c) w().make_team_correction(c, 5 >> c, 0);
    ASSERT_EQ(w().team_picks[5][0], 5);
  }
  bool can_undo() const { return window().IsCommandEnabled(CM_EDITUNDO); }
  bool can_redo() const { return window().IsCommandEnabled(CM_EDITREDO); }
  void undo() { w().HandleCommand(CM_EDITUNDO); }
  void redo() { w().HandleCommand(CM_EDITREDO); }
  const TMyWindow& window() const { return const_cast<Undo*>(this)->w(); }
};

TEST_F(Undo, AMisclickThatDropsFiveLaterPicksIsOneUndoAway) {
  EXPECT_FALSE(can_undo());
  EXPECT_FALSE(can_redo());
  carry_team_5();
  const Picks carried = picks_of(w());
  // Team 4 clicked instead of a name beside it: team 5's five later picks go.
  w().make_team_correction(0, 4, 0);
  ASSERT_EQ(w().team_picks[0][2], 4);
  ASSERT_EQ(w().team_picks[5][0], -1);

  undo();
  EXPECT_EQ(picks_of(w()), carried);
  EXPECT_TRUE(can_redo());
  redo();
  EXPECT_EQ(w().team_picks[0][2], 4);
  EXPECT_EQ(w().team_picks[5][0], -1);
  EXPECT_FALSE(can_redo());

  // Back to the empty bracket, one edit at a time; then no further.
  for (int i = 0; i < 7; ++i) undo();
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_FALSE(can_undo());
  EXPECT_EQ(w().not_saved_data, 0);  // the bracket the window started with
  undo();
  EXPECT_EQ(picks_of(w()), no_picks());
}

TEST_F(Undo, ANewEditEndsRedoAndAClickThatChangesNothingIsNoStep) {
  w().make_team_correction(0, 0, 0);
  w().make_team_correction(0, 2, 0);
  undo();
  EXPECT_TRUE(can_redo());
  w().make_team_correction(0, 3, 0);
  EXPECT_FALSE(can_redo());
  // The same team advanced again, a right click on a team: nothing to undo.
  w().make_team_correction(0, 3, 0);
  w().make_team_correction(0, 7, 1);
  undo();
  EXPECT_EQ(w().team_picks[0][1], -1);
  EXPECT_EQ(w().team_picks[0][0], 0);
}

TEST_F(Undo, NamesTypedInBothDialogsAreOneStep) {
  pool.ui.inputs = {std::string("Zoë"), std::string("Ångström-Núñez")};
  w().edit_contestant_names();
  ASSERT_STREQ(w().last_name, "Ångström-Núñez");
  undo();
  EXPECT_STREQ(w().first_name, "");
  EXPECT_STREQ(w().last_name, "");
  EXPECT_EQ(w().not_saved_data, 0);
  redo();
  EXPECT_STREQ(w().first_name, "Zoë");
  EXPECT_EQ(w().not_saved_data, 1);
  // Cancelled at once: nothing to undo.
  pool.ui.inputs = {std::nullopt};
  w().edit_contestant_names();
  undo();
  EXPECT_STREQ(w().first_name, "");
}

TEST_F(Undo, TheGuessOfTheFinalsTotalIsAskedWhenThePoolRanksByIt) {
  // Without the tie-breaker in the rules only the names are asked.
  pool.ui.inputs = {std::string("Ada"), std::string("Lovelace"), std::string("143")};
  w().edit_contestant_names();
  EXPECT_EQ(w().tie_break, kNoTieBreak);
  EXPECT_EQ(pool.ui.inputs.size(), 1u);

  pool.write("POOL.QVS", "tie-breaker = final-total\n");
  pool.ui.inputs = {std::string("Ada"), std::string("Lovelace"), std::string(" 143 ")};
  w().edit_contestant_names();
  EXPECT_EQ(w().tie_break, 143);
  EXPECT_EQ(pool.ui.inputLog.back().prompt,
            "Enter the guess of the final's total points (empty for none)");
  // A name and the guess are one step; a bad total is refused and kept as it was.
  pool.ui.Clear();
  pool.ui.inputs = {std::string("Ada"), std::string("Lovelace"), std::string("14x")};
  w().edit_contestant_names();
  EXPECT_EQ(w().tie_break, 143);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text,
            "\"14x\" is no total from 0 to 9999; the tie-breaker stays as it was.");
  pool.ui.inputs = {std::string("Ada"), std::string("Lovelace"), std::string("")};
  w().edit_contestant_names();
  EXPECT_EQ(w().tie_break, kNoTieBreak);
  undo();
  EXPECT_EQ(w().tie_break, 143);
  undo();
  EXPECT_EQ(w().tie_break, kNoTieBreak);
  EXPECT_STREQ(w().first_name, "Ada");
}

TEST_F(Undo, UndoingBackToTheSavedBracketLeavesNoUnsavedEdits) {
  w().make_team_correction(0, 0, 0);
  pool.ui.inputs = {std::string("Ada"), std::string("Lovelace")};
  w().edit_contestant_names();
  pool.ui.choices = {0};  // saved with one pick
  w().CmFileSave();
  ASSERT_TRUE(pool.exists("ENTRY000.QVR"));
  ASSERT_EQ(w().not_saved_data, 0);

  w().make_team_correction(0, 2, 0);
  EXPECT_EQ(w().not_saved_data, 1);
  undo();  // the bracket as saved
  EXPECT_EQ(w().not_saved_data, 0);
  undo();  // before the save: not on disk
  EXPECT_EQ(w().not_saved_data, 1);
  redo();
  EXPECT_EQ(w().not_saved_data, 0);
}

TEST_F(Undo, EveryLoadStartsAFreshHistory) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY001.QVR", "Lovelace", "Ada", p);
  write_key(pool, p);
  const struct {
    const char* name;
    std::function<void()> load;
  } loads[] = {
      {"Open",
       [this] {
         pool.ui.fileChoices = {pool.path("ENTRY001.QVR")};
         w().CmFileOpen();
       }},
      {"Load Key", [this] { w().CmScoreLoad(); }},
      {"New", [this] { w().CmFileNew(); }},
  };
  for (const auto& load : loads) {
    SCOPED_TRACE(load.name);
    w().make_team_correction(0, 1, 1);  // nothing, then an edit
    w().make_team_correction(0, 9, 0);
    ASSERT_TRUE(can_undo());
    pool.ui.choices = {1};  // Discard the edits
    load.load();
    EXPECT_FALSE(can_undo());
    EXPECT_FALSE(can_redo());
  }
  // Loaded and unedited: undo has nothing to go back to.
  pool.ui.fileChoices = {pool.path("ENTRY001.QVR")};
  pool.ui.choices = {1};
  w().CmFileOpen();
  const Picks loaded = picks_of(w());
  w().make_team_correction(1, 0, 1);
  undo();
  EXPECT_EQ(picks_of(w()), loaded);
  EXPECT_EQ(w().not_saved_data, 0);
}

}  // namespace
