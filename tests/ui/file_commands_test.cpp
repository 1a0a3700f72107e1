// File/New, Open, Save and Scoring/Load Key, Save Key with a scripted user.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "ui/window_fixture.h"

namespace {

constexpr char kUnsaved[] = "There are unsaved edits. Do you want to continue?";

// A complete entry: the lower team wins each first-round game, then the
// second team of each range goes through, so team 2 wins the left half and
// team 34 the right half and the final.
std::string sample_entry(const std::string& last, const std::string& first) {
  short picks[6][32];
  for (int r = 0; r < 6; ++r)
    for (int j = 0; j < (32 >> r); ++j)
      picks[r][j] = static_cast<short>(r == 0 ? 2 * j : (j << (r + 1)) + 2);
  return entry_file_text("X", last, first, picks);
}

std::string key_with_first_game(short winner) {
  TPicks picks;
  clear_picks(picks);
  picks[0][0] = winner;
  return key_file_text(picks);
}

class FileCommands : public WindowTest {
 protected:
  void edit() {  // a pick by mouse: team 0 into round 0
    w().make_team_correction(0, 0, 0);
    ASSERT_EQ(w().not_saved_data, 1);
  }
  void names(const char* first, const char* last) {
    std::snprintf(w().first_name, sizeof w().first_name, "%s", first);
    std::snprintf(w().last_name, sizeof w().last_name, "%s", last);
  }
  // The close query was asked once, and nothing else was shown with it.
  void expect_only_the_close_query() {
    ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
    EXPECT_EQ(pool.ui.choiceLog[0].rfind(kUnsaved, 0), 0u) << pool.ui.choiceLog[0];
  }
  const TMessageRecord& only_message() {
    EXPECT_EQ(pool.ui.messages.size(), 1u);
    static const TMessageRecord none;
    return pool.ui.messages.empty() ? none : pool.ui.messages[0];
  }
};

TEST_F(FileCommands, NewWithUnsavedEditsAndCancelChangesNothing) {
  edit();
  names("Ada", "Lovelace");
  const Picks before = picks_of(w());
  w().CmFileNew();  // no choice queued: the box is closed, as Cancel
  expect_only_the_close_query();
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(picks_of(w()), before);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_EQ(pool.ui.invalidations, 0);
}

TEST_F(FileCommands, NewWithDiscardEmptiesTheBracketAndClearsTheEditMark) {
  pool.write("ENTRY000.QVR", sample_entry("Lovelace", "Ada"));
  char name[20] = "ENTRY000.QVR";
  ASSERT_EQ(w().OpenFile(name, 0, ALG_QUIET), 1);
  const std::string entry = pool.read("ENTRY000.QVR");
  edit();
  pool.ui.choices = {1};  // Discard
  w().CmFileNew();
  expect_only_the_close_query();
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_STREQ(w().first_name, "");
  EXPECT_STREQ(w().last_name, "");
  EXPECT_STREQ(w().last_file_name, "");
  EXPECT_EQ(w().file_was_loaded, 0);
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_FALSE(w().DocumentTitle().modified);
  EXPECT_EQ(pool.read("ENTRY000.QVR"), entry);
  EXPECT_GE(pool.ui.invalidations, 1);

  // Nothing is left to ask about: Open goes straight to its dialog.
  pool.ui.Clear();
  w().CmFileOpen();
  EXPECT_TRUE(pool.ui.choiceLog.empty());
  EXPECT_EQ(pool.ui.fileDialogOffers.size(), 1u);
}

// The close query's Save saves as File/Save would (here a new entry) and
// then goes on; a save that does not happen stops the command.
TEST_F(FileCommands, SaveInTheCloseQuerySavesFirstOrStops) {
  edit();
  names("Ada", "Lovelace");
  const Picks edited = picks_of(w());
  pool.ui.choices = {0, 0};  // Save, then Save Anyway with one pick of 63
  w().CmFileNew();
  ASSERT_EQ(pool.ui.choiceLog.size(), 2u);
  EXPECT_EQ(pool.ui.choiceLog[0].rfind(kUnsaved, 0), 0u) << pool.ui.choiceLog[0];
  EXPECT_EQ(pool.ui.choiceLog[1],
            "62 of its 63 games have no pick.\nDo you want to save it anyway?");
  ASSERT_TRUE(pool.exists("ENTRY000.QVR"));
  EXPECT_NE(pool.read("ENTRY000.QVR").find("Lovelace\nAda\n"), std::string::npos);
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_EQ(w().not_saved_data, 0);

  // A nameless bracket cannot be saved: the box says so, and New stops.
  pool.ui.Clear();
  edit();
  pool.ui.choices = {0};
  w().CmFileNew();
  expect_only_the_close_query();
  EXPECT_EQ(only_message().caption, "Data Error");
  EXPECT_EQ(w().team_picks[0][0], 0);
  EXPECT_EQ(w().not_saved_data, 1);
  EXPECT_FALSE(pool.exists("ENTRY001.QVR"));
  (void)edited;
}

TEST_F(FileCommands, NewWithoutEditsAsksNothing) {
  edit();
  w().not_saved_data = 0;
  w().CmFileNew();
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(w().team_picks[0][0], -1);
}

TEST_F(FileCommands, OpenLoadsTheChosenFileAndOffersItsNameNextTime) {
  pool.write("ENTRY004.QVR", sample_entry("Lovelace", "Ada"));
  pool.ui.fileChoices = {pool.path("ENTRY004.QVR")};
  w().CmFileOpen();
  const TMessageRecord& m = only_message();
  EXPECT_EQ(m.text, "Data was read from file >>" + pool.path("ENTRY004.QVR") + "<<");
  EXPECT_EQ(m.caption, "File Loaded OK");
  EXPECT_EQ(m.type, MB_OK);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_STREQ(w().last_name, "Lovelace");
  EXPECT_STREQ(w().last_file_name, "ENTRY004.QVR");
  EXPECT_EQ(w().team_picks[5][0], 2);
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_EQ(w().FileData->FileName, "ENTRY004.QVR");

  pool.ui.fileChoices = {std::nullopt};
  w().CmFileOpen();
  ASSERT_EQ(pool.ui.fileDialogOffers.size(), 2u);
  EXPECT_EQ(pool.ui.fileDialogOffers[1], "ENTRY004.QVR");
}

TEST_F(FileCommands, OpenWithUnsavedEditsAndCancelShowsNoDialog) {
  edit();
  w().CmFileOpen();
  expect_only_the_close_query();
  EXPECT_TRUE(pool.ui.fileDialogOffers.empty());
  EXPECT_EQ(w().team_picks[0][0], 0);
}

TEST_F(FileCommands, CancelledOpenChangesNothing) {
  edit();
  names("Ada", "");
  const Picks before = picks_of(w());
  pool.ui.choices = {1};
  pool.ui.fileChoices = {std::nullopt};
  w().CmFileOpen();
  EXPECT_EQ(pool.ui.fileDialogOffers.size(), 1u);
  EXPECT_EQ(picks_of(w()), before);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_EQ(w().not_saved_data, 1);
}

TEST_F(FileCommands, OpenFromAnotherFolderMakesItCurrentForLoadKey) {
  std::filesystem::create_directory(pool.path("other"));
  pool.write("other/ENTRY001.QVR", sample_entry("Lovelace", "Ada"));
  pool.write("other/RESULT.QVR", key_with_first_game(1));
  pool.write("RESULT.QVR", key_with_first_game(0));
  pool.ui.fileChoices = {pool.path("other/ENTRY001.QVR")};
  w().CmFileOpen();
  w().CmScoreLoad();
  EXPECT_EQ(w().team_picks[0][0], 1);  // the key of the folder chosen
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("other")));
}

// Fault: a bracket opened from another folder and saved with Yes at the
// question went over the pool's own file of that name, another contestant's.
// It is saved as a new entry of the pool, without the question, and the box
// says where it went.
TEST_F(FileCommands, ABracketFromAnotherFolderIsSavedAsANewEntryOfThePool) {
  std::filesystem::create_directory(pool.path("elsewhere"));
  pool.write("elsewhere/ENTRY001.QVR", sample_entry("Lovelace", "Ada"));
  pool.write("ENTRY000.QVR", sample_entry("Babbage", "Charles"));
  pool.write("ENTRY001.QVR", sample_entry("Hopper", "Grace"));
  const std::string pools_own = pool.read("ENTRY001.QVR");
  const std::string foreign = pool.read("elsewhere/ENTRY001.QVR");
  pool.ui.fileChoices = {pool.path("elsewhere/ENTRY001.QVR")};
  w().CmFileOpen();
  ASSERT_STREQ(w().first_name, "Ada");
  pool.ui.Clear();
  pool.ui.answers = {IDYES};  // what a Yes at the question did before
  pool.ui.choices = {0};      // saved anyway with the picks of the others
  w().CmFileSave();

  EXPECT_EQ(pool.read("ENTRY001.QVR"), pools_own);
  EXPECT_EQ(pool.read("elsewhere/ENTRY001.QVR"), foreign);
  ASSERT_TRUE(pool.exists("ENTRY002.QVR"));
  EXPECT_NE(pool.read("ENTRY002.QVR").find("\nLovelace\nAda\n"), std::string::npos);
  const TMessageRecord& m = only_message();
  EXPECT_EQ(m.caption, "Saved as a New Entry");
  EXPECT_EQ(m.type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_NE(m.text.find(">>" + pool.path("ENTRY002.QVR") + "<<"), std::string::npos) << m.text;
  EXPECT_STREQ(w().last_file_name, "ENTRY002.QVR");

  // Now it is the pool's ENTRY002.QVR: the next save asks as usual.
  pool.ui.Clear();
  pool.ui.answers = {IDYES};
  pool.ui.choices = {0};
  w().CmFileSave();
  ASSERT_EQ(pool.ui.messages.size(), 2u);
  EXPECT_EQ(pool.ui.messages[0].caption, "Save Method");
  EXPECT_EQ(pool.ui.messages[1].text, "Data was saved in file >>ENTRY002.QVR<<");
  EXPECT_FALSE(pool.exists("ENTRY003.QVR"));
}

TEST_F(FileCommands, ABracketOpenedFromThePoolFolderIsSavedUnderItsName) {
  pool.write("ENTRY001.QVR", sample_entry("Hopper", "Grace"));
  // Through another spelling of the same folder.
  std::filesystem::create_directory_symlink(pool.dir(), pool.path("link"));
  for (const std::string& path : {pool.path("ENTRY001.QVR"), pool.path("link/ENTRY001.QVR")}) {
    SCOPED_TRACE(path);
    pool.ui.fileChoices = {path};
    w().CmFileOpen();
    EXPECT_EQ(w().file_from_other_dir, 0);
    pool.ui.Clear();
    pool.ui.answers = {IDYES};
    w().CmFileSave();
    EXPECT_EQ(pool.ui.messages.front().caption, "Save Method");
    EXPECT_FALSE(pool.exists("ENTRY000.QVR"));
  }
}

TEST_F(FileCommands, SaveNeedsOneOfTheTwoNames) {
  struct Case {
    const char* first;
    const char* last;
    bool saves;
  } cases[] = {{"", "Lovelace", true},
               {"Ada", "", true},
               {"", "", false},
               {"*** RESULT KEY ***", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.last);
    TestPool fresh;
    fresh.write("SETUP.QVS", standard_setup());
    TMyWindow win;
    fresh.ui.Clear();
    std::snprintf(win.first_name, sizeof win.first_name, "%s", c.first);
    std::snprintf(win.last_name, sizeof win.last_name, "%s", c.last);
    fresh.ui.choices = {0};  // saved without picks
    win.CmFileSave();
    ASSERT_EQ(fresh.ui.messages.size(), 1u);
    if (c.saves) {
      EXPECT_TRUE(fresh.exists("ENTRY000.QVR"));
      EXPECT_EQ(fresh.ui.messages[0].text, "Data was saved in file >>ENTRY000.QVR<<");
      EXPECT_EQ(fresh.ui.messages[0].caption, "File Saved OK");
    } else {
      EXPECT_FALSE(fresh.exists("ENTRY000.QVR"));
      EXPECT_EQ(fresh.ui.messages[0].text, "Data file not saved-- define the contestant's name!");
      EXPECT_EQ(fresh.ui.messages[0].caption, "Data Error");
      EXPECT_EQ(fresh.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    }
  }
}

TEST_F(FileCommands, SaveAfterLoadKeyIsRefusedUntilANameIsTyped) {
  pool.write("RESULT.QVR", key_with_first_game(0));
  const std::string key = pool.read("RESULT.QVR");
  w().CmScoreLoad();
  pool.ui.Clear();
  w().CmFileSave();
  EXPECT_EQ(only_message().caption, "Data Error");

  // A contestant's name typed over the key: a new numbered entry, no question.
  pool.ui.Clear();
  names("Ada", "");
  pool.ui.choices = {0};  // with one pick of 63
  w().CmFileSave();
  EXPECT_EQ(only_message().text, "Data was saved in file >>ENTRY000.QVR<<");
  EXPECT_EQ(pool.read("RESULT.QVR"), key);
  EXPECT_TRUE(pool.exists("ENTRY000.QVR"));
}

TEST_F(FileCommands, SaveKeyOnAnEntryAsksFirst) {
  names("Ada", "Lovelace");
  edit();
  w().CmScoreSave();  // Enter: No, the default
  EXPECT_EQ(only_message().text,
            "Do you wish to save these picks as the result key? There is no result key yet; "
            "these picks decide 1 game.");
  EXPECT_EQ(only_message().caption, "Result Key");
  EXPECT_EQ(only_message().type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_FALSE(pool.exists("RESULT.QVR"));
  EXPECT_STREQ(w().first_name, "Ada");

  pool.ui.Clear();
  pool.ui.answers = {IDYES};
  w().CmScoreSave();
  ASSERT_EQ(pool.ui.messages.size(), 2u);
  EXPECT_EQ(pool.ui.messages[1].text, "Game results were saved in file >>RESULT.QVR<<");
  EXPECT_EQ(pool.ui.messages[1].caption, "File Saved OK");
  EXPECT_STREQ(w().first_name, result_name_token);
  EXPECT_STREQ(w().last_name, "");
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_EQ(
      pool.read("RESULT.QVR").rfind("QUORVANE DATA FILE RESULT.QVR\n\n*** RESULT KEY ***\n", 0),
      0u);

  // On the key itself it writes at once.
  pool.ui.Clear();
  w().make_team_correction(0, 1, 0);
  w().CmScoreSave();
  EXPECT_EQ(only_message().text, "Game results were saved in file >>RESULT.QVR<<");
  EXPECT_NE(pool.read("RESULT.QVR").find("PICKS-32\n1\n"), std::string::npos);
}

// Loading the key replaces the bracket on screen; unsaved edits are asked
// about first, as New and Open do.
TEST_F(FileCommands, LoadKeyWithUnsavedEditsAsksAndNoLeavesEverything) {
  pool.write("RESULT.QVR", key_with_first_game(1));
  names("Ada", "Lovelace");
  edit();
  const Picks before = picks_of(w());
  w().CmScoreLoad();
  expect_only_the_close_query();
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(picks_of(w()), before);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_STREQ(w().last_name, "Lovelace");
  EXPECT_EQ(w().not_saved_data, 1);
  EXPECT_EQ(pool.ui.invalidations, 0);

  pool.ui.Clear();
  pool.ui.choices = {1};
  w().CmScoreLoad();
  EXPECT_EQ(only_message().text, "Data was read from file >>RESULT.QVR<<");
  EXPECT_EQ(w().team_picks[0][0], 1);
  EXPECT_STREQ(w().first_name, result_name_token);
  EXPECT_STREQ(w().last_file_name, "RESULT.QVR");
  EXPECT_EQ(w().not_saved_data, 0);
}

TEST_F(FileCommands, LoadKeyWithoutEditsAsksNothing) {
  pool.write("RESULT.QVR", key_with_first_game(1));
  w().CmScoreLoad();
  EXPECT_EQ(only_message().caption, "File Loaded OK");
}

TEST_F(FileCommands, LoadKeyWithoutAKeyFileLeavesAnEmptyKey) {
  first_team_bracket(w().team_picks);
  names("Ada", "Lovelace");
  w().CmScoreLoad();
  const TMessageRecord& m = only_message();
  EXPECT_EQ(m.text, "No result file found (RESULT.QVR)");
  EXPECT_EQ(m.caption, "File Error");
  EXPECT_EQ(m.type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_STREQ(w().first_name, result_name_token);
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_GE(pool.ui.invalidations, 1);
}

}  // namespace
