// Saving the result key without losing one: Save Key's question, the key
// history and its dialog, the close query's Save before a scoring run, and
// the key of a new pool.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/key_history.h"
#include "framework/message_box.h"
#include "support/brackets.h"
#include "ui/command_ids.h"
#include "ui/window_fixture.h"

namespace {

class KeySave : public WindowTest {
 protected:
  // The kept copies' contents, oldest first.
  std::vector<std::string> kept() const {
    std::vector<std::string> out;
    for (const TKeyCopy& c : list_key_history(pool.dir()))
      out.push_back(pool.read("KEYHIST/" + std::filesystem::path(c.path).filename().string()));
    return out;
  }
  void load_key() {
    w().CmScoreLoad();
    ASSERT_STREQ(w().first_name, result_name_token);
    pool.ui.Clear();
  }
};

// The key of a pool half way through is not wiped by Enter: the question
// says what the save would do, No is its default, and a Yes keeps the old key.
TEST_F(KeySave, SaveKeyOnAnEntrySaysWhatItLosesAndKeepsTheOldKey) {
  TPicks key;
  first_team_key(key, 3);  // 56 games decided
  write_key(pool, key);
  const std::string old_key = pool.read("RESULT.QVR");
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  w().make_team_correction(0, 0, 0);  // one pick: team 0 wins game 1, as in the key

  w().CmScoreSave();  // Enter
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text,
            "Do you wish to save these picks as the result key? This replaces 56 decided games "
            "with 1: 55 are no longer decided.");
  EXPECT_EQ(pool.ui.messages[0].type & MB_DEFMASK, MB_DEFBUTTON2);
  EXPECT_EQ(pool.read("RESULT.QVR"), old_key);
  EXPECT_FALSE(pool.exists("KEYHIST"));

  pool.ui.Clear();
  pool.ui.answers = {IDYES};
  w().CmScoreSave();
  EXPECT_EQ(pool.ui.messages.back().text, "Game results were saved in file >>RESULT.QVR<<");
  EXPECT_NE(pool.read("RESULT.QVR"), old_key);
  EXPECT_EQ(kept(), std::vector<std::string>{old_key});
}

TEST_F(KeySave, KeyHistoryListsTheKeysAndRestoresOne) {
  w().CmScoreHistory();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].caption, "Key History");
  EXPECT_TRUE(pool.ui.tables.empty());

  // Three saves of the key as results come in: two keys kept.
  for (int round = 1; round <= 3; ++round) {
    TPicks key;
    first_team_key(key, round);
    std::memcpy(w().team_picks, key, sizeof key);
    std::snprintf(w().first_name, sizeof w().first_name, "%s", result_name_token);
    w().not_saved_data = 1;
    w().CmScoreSave();
  }
  const std::vector<std::string> before = kept();
  ASSERT_EQ(before.size(), 2u);
  const std::string in_use = pool.read("RESULT.QVR");
  w().make_team_correction(0, 1, 0);  // an unsaved edit of the key shown

  pool.ui.Clear();
  pool.ui.answers = {IDYES};  // restore it
  pool.ui.choices = {1};      // and discard the edit of the key shown
  pool.ui.onTable = [](const TTable& table) {
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0][1], "in use (RESULT.QVR)");
    EXPECT_EQ(table.rows[0][2], "56");
    EXPECT_EQ(table.rows[1][0], "2");  // newest first
    EXPECT_EQ(table.rows[1][2], "48");
    EXPECT_EQ(table.rows[1][3], "8 newly decided");
    EXPECT_EQ(table.rows[2][0], "1");
    EXPECT_EQ(table.rows[2][2], "32");
    EXPECT_EQ(table.rows[2][3], "16 newly decided");
    EXPECT_NE(table.details[1].find("Round 3, game 1: not decided, then "), std::string::npos)
        << table.details[1];
    ASSERT_TRUE(table.choose);
    EXPECT_FALSE(table.choose(0));  // the key in use is no copy
    EXPECT_TRUE(table.choose(2));   // key 1
  };
  w().CmScoreHistory();
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text,
            "Make key 1, kept at " + list_key_history(pool.dir())[0].time +
                ", the result key again? The key in use is kept in the history first.");
  EXPECT_EQ(pool.ui.messages[0].type & MB_DEFMASK, MB_DEFBUTTON2);
  EXPECT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_EQ(pool.read("RESULT.QVR"), before[0]);
  // The key it replaced is kept, and the window shows the restored key.
  EXPECT_EQ(kept(), (std::vector<std::string>{before[0], before[1], in_use}));
  EXPECT_EQ(w().team_picks[1][0], -1);
  EXPECT_EQ(w().team_picks[0][31], 62);
  EXPECT_EQ(w().not_saved_data, 0);
}

// A save of the key that changes no result (the file had other line ends, or
// was saved again) adds no step to the history; the next one that does, does.
TEST_F(KeySave, ASaveThatChangesNoResultKeepsNoCopy) {
  TPicks key;
  first_team_key(key, 2);
  write_key(pool, key);
  std::string crlf;
  for (const char c : pool.read("RESULT.QVR"))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  pool.write("RESULT.QVR", crlf);
  load_key();
  for (int save = 0; save < 2; ++save) {
    w().not_saved_data = 1;
    w().CmScoreSave();
    EXPECT_EQ(w().not_saved_data, 0);
    EXPECT_EQ(pool.read("RESULT.QVR").find('\r'), std::string::npos);  // written anew
    EXPECT_TRUE(kept().empty());
  }
  const std::string before = pool.read("RESULT.QVR");
  w().make_team_correction(2, 0, 0);  // a result more
  w().CmScoreSave();
  EXPECT_EQ(kept(), std::vector<std::string>{before});
}

// F5 with results just clicked in: Save saves the key, then the run scores
// against it.
TEST_F(KeySave, SaveInTheCloseQueryBeforeScoringSavesTheKeyFirst) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  const std::string old_key = pool.read("RESULT.QVR");
  TPicks entry;
  first_team_bracket(entry);
  write_entry(pool, "ENTRY000.QVR", "Lovelace", "Ada", entry);
  load_key();
  w().make_team_correction(1, 0, 0);  // team 0 wins its second game
  ASSERT_EQ(w().team_picks[1][0], 0);

  pool.ui.choices = {0};
  w().CmScoreBegin();
  EXPECT_EQ(w().scoring_done, 1);
  EXPECT_EQ(w().team_picks[1][0], 0);  // the key reloaded holds it
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_EQ(kept(), std::vector<std::string>{old_key});
  EXPECT_NE(pool.read("RESULT.QVR").find("PICKS-16\n0\n"), std::string::npos);
  // Ada's first two picks count: 32 + 2 points.
  EXPECT_NE(pool.read("SCORE.TXT").find("34"), std::string::npos) << pool.read("SCORE.TXT");
}

// Load Key where there is no key yet leaves nothing of the entry shown: its
// name goes neither into the header nor into the key saved.
TEST_F(KeySave, LoadKeyInAPoolWithoutAKeyStartsAnEmptyKey) {
  TPicks entry;
  first_team_bracket(entry);
  write_entry(pool, "ENTRY000.QVR", "Lovelace", "Ada", entry);
  char name[20] = "ENTRY000.QVR";
  ASSERT_EQ(w().OpenFile(name, 0, ALG_QUIET), 1);
  w().CmScoreLoad();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "No result file found (RESULT.QVR)");
  EXPECT_STREQ(w().last_name, "");
  EXPECT_STREQ(w().last_file_name, "");
  EXPECT_EQ(w().DocumentTitle(), (TDocumentTitle{"RESULT.QVR - Result Key", false}));

  w().make_team_correction(0, 0, 0);
  w().CmScoreSave();
  const std::vector<std::string> lines = lines_of(pool.read("RESULT.QVR"));
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], result_name_token);
  EXPECT_FALSE(pool.exists("KEYHIST"));  // there was no key to keep
}

TEST_F(KeySave, ANewPoolHasAKeyToLoad) {
  std::filesystem::create_directory(pool.path("next"));
  pool.ui.folderChoices.push_back(pool.path("next"));
  std::vector<std::string> teams;
  for (int i = 0; i < kTeams; ++i) teams.push_back("Team " + std::to_string(i));
  pool.ui.gridAnswers.push_back(teams);
  w().HandleCommand(CM_POOLNEW);
  ASSERT_TRUE(pool.exists("next/RESULT.QVR"));
  pool.ui.Clear();
  w().CmScoreLoad();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].caption, "File Loaded OK");
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_STREQ(w().last_name, "");
}

}  // namespace
