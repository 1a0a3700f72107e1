// View/What If: hypothetical results on the key shown, followed by the
// standings panel, dropped on leaving or Reset, and saved only when applied
// to the key; the pool folder meanwhile left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/key_history.h"
#include "framework/headless/recording_dc.h"
#include "framework/list_panel.h"
#include "framework/message_box.h"
#include "support/batch_run.h"
#include "ui/command_ids.h"
#include "ui/standings_panel.h"
#include "ui/window_fixture.h"

namespace {

namespace fs = std::filesystem;

class TShownView : public TListPanelView {
 public:
  void RowsChanged() override {}
  void ShownChanged() override {}
};

std::vector<std::string> csv_fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

std::string banner(TMyWindow& w) {
  TRecordingDC dc;
  TRect rect;
  w.Paint(dc, true, rect);
  for (const auto& op : dc.Texts())
    if (op.text.rfind("What if:", 0) == 0) return op.text;
  return "";
}

class WhatIf : public WindowTest {
 protected:
  // Rounds 0 and 1 decided: the fifteen games from the round of 16 on open.
  void write_pool(int entries) {
    first_team_key(key, 2);
    write_key(pool, key);
    TPicks p;
    for (int i = 0; i < entries; ++i) {
      varied_bracket(p, 7 + 13 * static_cast<unsigned>(i));
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "Ébène" + std::to_string(i), "Zoë", p);
    }
  }
  TListPanel& panel() { return w().StandingsPanel().Panel(); }
  TPicks key;
  TShownView view;
};

TEST_F(WhatIf, ThePanelFollowsTwoHypotheticalWinnersAsTheBatchScoresThatKey) {
  write_pool(1000);
  panel().Attach(&view);
  const auto before = folder_state(pool.dir());

  w().HandleCommand(CM_VIEWWHATIF);
  ASSERT_TRUE(w().what_if());
  EXPECT_EQ(banner(w()), "What if: 0 hypothetical results (not saved)");
  // Two winners of the round of 32 win their games of the round of 16.
  w().make_team_correction(2, 0, 0);
  EXPECT_EQ(banner(w()), "What if: 1 hypothetical result (not saved)");
  w().make_team_correction(2, 5, 0);
  EXPECT_EQ(banner(w()), "What if: 2 hypothetical results (not saved)");
  EXPECT_EQ(w().team_picks[2][0], key[1][0]);
  EXPECT_EQ(w().team_picks[2][2], key[1][5]);
  ASSERT_TRUE(w().StandingsPanel().Key().has_value());

  // The same key, saved outside the pool, scored by the batch driver.
  const std::string out = pool.dir() + "-out";
  fs::create_directory(out);
  TPicks hypothetical;
  std::memcpy(hypothetical, w().team_picks, sizeof hypothetical);
  write_path(out + "/WHATIF.QVR", key_file_text(hypothetical));
  const TBatchRun r =
      run_batch_in(pool.dir(), "chances --key " + out + "/WHATIF.QVR --csv " + out + "/odds.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::vector<std::string>> by_file;
  for (const std::string& line : lines_of(read_path(out + "/odds.csv"))) {
    const auto fields = csv_fields(line);
    if (fields.size() > 10 && fields[0] != "file") by_file[fields[0]] = fields;
  }
  fs::remove_all(out);

  ASSERT_EQ(panel().Rows().size(), 1000u);
  ASSERT_EQ(by_file.size(), 1000u);
  int can_win = 0;
  int told = 0;    // rows whose Can win the panel settled
  int placed = 0;  // rows with their best and worst place
  for (const TListRow& row : panel().Rows()) {
    const auto& csv = by_file.at(row.at(kStandingsEntry).text);
    SCOPED_TRACE(row.at(kStandingsEntry).text);
    const int total = std::stoi(csv[3]);
    EXPECT_EQ(row.at(kStandingsTotal).text, std::to_string(total));
    EXPECT_EQ(row.at(kStandingsRemaining).text, std::to_string(std::stoi(csv[4]) - total));
    const bool wins = std::stoll(csv[7]) + std::stoll(csv[8]) > 0;
    if (!row.at(kStandingsCanWin).text.empty()) {
      EXPECT_EQ(row.at(kStandingsCanWin).text, wins ? "Yes" : "No");
      ++told;
    }
    can_win += wins;
    // The chance of finishing first, alone or tied, in thousandths of a percent.
    EXPECT_NEAR(static_cast<double>(row.at(kStandingsFirst).number),
                (std::stod(csv[10]) + std::stod(csv[11])) * 1000, 1.0);
    if (!row.at(kStandingsBest).text.empty()) {
      EXPECT_EQ(row.at(kStandingsBest).text, csv[5]);
      EXPECT_EQ(row.at(kStandingsWorst).text, csv[6]);
      ++placed;
    }
  }
  EXPECT_GT(can_win, 0);
  EXPECT_EQ(told, 1000);
  EXPECT_EQ(placed, 1000);
  EXPECT_EQ(
      panel().Note().rfind("Entries: 1000, scored against the what-if results (not saved).", 0), 0u)
      << panel().Note();

  // Leaving drops both: the panel scores the saved key again, and nothing of
  // the folder changed.
  w().HandleCommand(CM_VIEWWHATIF);
  EXPECT_FALSE(w().what_if());
  EXPECT_FALSE(w().StandingsPanel().Key().has_value());
  EXPECT_EQ(picks_of(w())[2][0], -1);
  EXPECT_EQ(banner(w()), "");
  EXPECT_EQ(folder_state(pool.dir()), before);
  EXPECT_EQ(panel().Note().rfind("Entries: 1000, scored against RESULT.QVR.", 0), 0u)
      << panel().Note();
  panel().Attach(nullptr);
}

TEST_F(WhatIf, ClicksSetAndRemoveOnlyHypotheticalResultsAndResetDropsThem) {
  write_pool(3);
  const std::string saved = pool.read("RESULT.QVR");
  w().HandleCommand(CM_VIEWWHATIF);
  ASSERT_TRUE(w().what_if());

  // A real result stays whatever is clicked: the first round is decided.
  w().make_team_correction(0, 1, 0);  // team 1 lost its game
  w().make_team_correction(1, 0, 1);  // the result of game 1
  EXPECT_EQ(w().team_picks[0][0], key[0][0]);
  EXPECT_EQ(w().what_if_results(), 0);

  // One team carried three rounds on; a right click two rounds back takes
  // its later results away with it.
  const int team = key[1][0];
  w().make_team_correction(2, 0, 0);
  w().make_team_correction(3, 0, 0);
  w().make_team_correction(4, 0, 0);
  EXPECT_EQ(w().team_picks[4][0], team);
  EXPECT_EQ(w().what_if_results(), 3);
  w().make_team_correction(3, 0, 1);  // its round-of-16 win
  EXPECT_EQ(w().team_picks[2][0], -1);
  EXPECT_EQ(w().team_picks[3][0], -1);
  EXPECT_EQ(w().team_picks[4][0], -1);
  EXPECT_EQ(w().what_if_results(), 0);

  // Favourites: seed 1 (team 0, winner of its first two games) beats the
  // winner of seeds 8 and 9's game, and so on to the final.
  w().HandleCommand(CM_WHATIFFAVOURITES);
  EXPECT_EQ(w().what_if_results(), 15);
  EXPECT_EQ(w().team_picks[5][0], 0);  // seed 1 of the upper half, the upper team
  w().HandleCommand(CM_WHATIFRESET);
  EXPECT_TRUE(w().what_if());
  EXPECT_EQ(w().what_if_results(), 0);
  EXPECT_EQ(w().not_saved_data, 0);

  // Nothing to save, nothing asked on closing; the key file untouched.
  w().make_team_correction(2, 0, 0);
  EXPECT_TRUE(w().CanClose());
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_FALSE(w().IsCommandEnabled(CM_FILESAVE));
  EXPECT_FALSE(w().IsCommandEnabled(CM_EDITUNDO));
  EXPECT_EQ(pool.read("RESULT.QVR"), saved);
  // Loading the key (or any bracket) leaves the mode.
  w().HandleCommand(CM_SCORELOAD);
  EXPECT_FALSE(w().what_if());
  EXPECT_EQ(picks_of(w())[2][0], -1);
}

TEST_F(WhatIf, ApplyAsksTheKeysQuestionAndSavesThroughTheKeyHistory) {
  write_pool(3);
  const std::string saved = pool.read("RESULT.QVR");
  w().HandleCommand(CM_VIEWWHATIF);
  w().make_team_correction(2, 0, 0);
  w().make_team_correction(2, 2, 0);

  pool.ui.Clear();
  w().HandleCommand(CM_WHATIFAPPLY);  // Enter: No
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text.rfind("Do you wish to save these picks as the result key?", 0),
            0u)
      << pool.ui.messages[0].text;
  EXPECT_EQ(pool.read("RESULT.QVR"), saved);
  EXPECT_EQ(w().what_if_results(), 2);

  pool.ui.Clear();
  pool.ui.answers = {IDYES};
  w().HandleCommand(CM_WHATIFAPPLY);
  EXPECT_NE(pool.read("RESULT.QVR"), saved);
  const std::vector<TKeyCopy> history = list_key_history(pool.dir());
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(pool.read("KEYHIST/" + fs::path(history[0].path).filename().string()), saved);
  // Real now: the mode goes on from the saved key.
  EXPECT_TRUE(w().what_if());
  EXPECT_EQ(w().what_if_results(), 0);
  TPicks applied;
  std::memcpy(applied, key, sizeof applied);
  applied[2][0] = key[1][0];
  applied[2][1] = key[1][2];
  EXPECT_EQ(pool.read("RESULT.QVR"), key_file_text(applied));
}

TEST_F(WhatIf, AnEntrysPicksWinTheRestAndItsEndIsTold) {
  write_pool(3);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY003.QVR", "FIRST", "TEAMS", p);
  w().HandleCommand(CM_VIEWWHATIF);
  w().make_team_correction(2, 3, 0);  // supposed before, against its pick: dropped
  pool.ui.Clear();
  pool.ui.rowChoices = {3};
  w().HandleCommand(CM_WHATIFENTRYPICKS);
  ASSERT_EQ(pool.ui.rowChoiceLog.size(), 1u);
  EXPECT_EQ(pool.ui.rowChoiceLog[0].rows[3][0], "ENTRY003.QVR");
  EXPECT_EQ(w().what_if_results(), 15);
  EXPECT_EQ(w().team_picks[5][0], 0);  // its champion
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text,
            "If the picks of TEAMS FIRST (ENTRY003.QVR) win the rest, it ends with 192 points, "
            "place 1 of 4.");
}

}  // namespace

namespace {

// Only the final open, between team 0 and team 32: two entries that differ
// in their champion each win it half the time, and all of it if their team
// does.
TEST_F(WhatIf, TheTipOverATeamOfANextGameIsItsRootingGuide) {
  first_team_key(key, 5);
  write_key(pool, key);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "Ann", p);
  p[5][0] = 32;
  write_entry(pool, "ENTRY001.QVR", "Baker", "Ben", p);

  const TPoint upper{w().xlineL[5] + 10, w().yline[5] - 5};
  const TPoint lower{639 - (w().xlineL[5] + 10), w().yline[5] - 5};
  const TPoint decided{w().xlineL[4] + 10, w().yline[4] - 5};
  EXPECT_EQ(w().ToolTipAt(upper), "");  // not in the mode
  w().HandleCommand(CM_VIEWWHATIF);
  EXPECT_FALSE(w().what_if_guide_ready());  // worked out once a tip is asked for
  EXPECT_EQ(w().ToolTipAt(upper), "Team00: ADAMS 50% -> 100%, Baker 50% -> 0%");
  EXPECT_TRUE(w().what_if_guide_ready());
  EXPECT_EQ(w().ToolTipAt(lower), "Team32: ADAMS 50% -> 0%, Baker 50% -> 100%");
  EXPECT_EQ(w().ToolTipAt(decided), "");  // a semifinal, decided
  // Once the final is decided hypothetically there is no next game left.
  w().make_team_correction(5, 0, 0);
  EXPECT_EQ(w().ToolTipAt(upper), "");
}

}  // namespace
