// The standings panel beside the bracket: its rows on a small pool with two
// contestants of the same names and an incomplete bracket, when it reads the
// pool again, and a double click that opens an entry.
#include "ui/standings_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message_box.h"
#include "ui/shown_view.h"
#include "ui/window_fixture.h"

namespace {

std::vector<std::string> column(const TListPanel& panel, std::size_t c) {
  std::vector<std::string> out;
  for (const TListRow& row : panel.Rows()) out.push_back(row.at(c).text);
  return out;
}

class StandingsPanel : public WindowTest {
 protected:
  StandingsPanel() {
    TPicks key, good, other, incomplete;
    first_team_key(key, 3);  // seven games open: every outcome played out
    write_key(pool, key);
    first_team_bracket(good);
    varied_bracket(other, 3);
    first_team_bracket(incomplete);
    for (int j = 0; j < 4; ++j) incomplete[3][j] = -1;
    incomplete[4][0] = incomplete[4][1] = incomplete[5][0] = -1;
    write_entry(pool, "ENTRY000.QVR", "SMITH", "ANN", good);
    write_entry(pool, "ENTRY001.QVR", "SMITH", "ANN", other);
    write_entry(pool, "ENTRY002.QVR", "COLE", "", incomplete);
  }
  TListPanel& panel() { return w().StandingsPanel().Panel(); }
  TShownView view;
};

TEST_F(StandingsPanel, ListsEveryEntryRankedAndTellsSameNamesApartByFile) {
  EXPECT_TRUE(panel().Rows().empty());  // not on screen: nothing read
  panel().Attach(&view);
  EXPECT_EQ(view.changes, 2);  // the standings, then their chances
  const auto& columns = panel().Columns();
  ASSERT_EQ(columns.size(), std::size_t{kStandingsColumns});
  EXPECT_EQ(columns[5].title, "Can win");
  EXPECT_EQ(column(panel(), 0), (std::vector<std::string>{"1", "1", "3"}));
  EXPECT_EQ(column(panel(), 1), (std::vector<std::string>{"COLE", "SMITH, ANN", "SMITH, ANN"}));
  EXPECT_EQ(column(panel(), 2),
            (std::vector<std::string>{"ENTRY002.QVR", "ENTRY000.QVR", "ENTRY001.QVR"}));
  EXPECT_EQ(column(panel(), 3)[0], "96");
  EXPECT_EQ(column(panel(), 4)[0], "0");  // nothing picked past round 3
  EXPECT_EQ(column(panel(), 4)[1], "96");
  EXPECT_EQ(column(panel(), kStandingsEmpty), (std::vector<std::string>{"7", "", ""}));
  // The incomplete bracket ties for first when every later game goes the
  // other way; the varied one is out.
  EXPECT_EQ(column(panel(), 5), (std::vector<std::string>{"Yes", "Yes", "No"}));
  // Numbers sort as numbers.
  EXPECT_EQ(panel().Rows()[0][3].number, 96);
  EXPECT_EQ(panel().Note(), "Entries: 3, scored against RESULT.QVR.");
  panel().Attach(nullptr);
}

// The mark the printed standings give each row, by the name that begins it.
std::vector<std::string> printed_marks(const TScriptedPlatform& ui,
                                       const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& name : names) {
    std::string mark = "?";
    for (const auto& page : ui.printJobs.at(0).pages)
      for (const auto& text : page.Texts())
        if (text.text.find(" " + name + ",") != std::string::npos)
          mark = text.text.find("ME") != std::string::npos ? "ME" : "";
    out.push_back(mark);
  }
  return out;
}

class StandingsMarks : public WindowTest {};

TEST_F(StandingsMarks, TheMeColumnIsThePrintedMarkAndCanWinIsThePlayOut) {
  // Rounds 1 and 2 decided: the printed mark goes by the points alone.
  TPicks key, leader, behind, out;
  first_team_key(key, 2);
  write_key(pool, key);
  first_team_bracket(leader);
  // The same open picks, 16 points behind: the other team of every second
  // first-round game, each of which loses the next round anyway.
  first_team_bracket(behind);
  for (int j = 1; j < 32; j += 2) behind[0][j] = static_cast<int16>(2 * j + 1);
  // Every pick wrong: nothing left to win.
  for (int j = 0; j < 32; ++j) out[0][j] = static_cast<int16>(2 * j + 1);
  for (int r = 1; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) out[r][j] = out[r - 1][2 * j];
  write_entry(pool, "ENTRY000.QVR", "AHL", "ANN", leader);
  write_entry(pool, "ENTRY001.QVR", "BOYD", "ANN", behind);
  write_entry(pool, "ENTRY002.QVR", "CORY", "ANN", out);

  TShownView view;
  TListPanel& panel = w().StandingsPanel().Panel();
  panel.Attach(&view);
  EXPECT_EQ(column(panel, 1), (std::vector<std::string>{"AHL, ANN", "BOYD, ANN", "CORY, ANN"}));
  EXPECT_EQ(column(panel, 3), (std::vector<std::string>{"64", "48", "0"}));
  // BOYD can never catch up, though the points do not tell yet.
  EXPECT_EQ(column(panel, 5), (std::vector<std::string>{"Yes", "No", "No"}));
  EXPECT_EQ(column(panel, kStandingsMe), (std::vector<std::string>{"", "", "ME"}));
  w().CmScorePrint();
  EXPECT_EQ(printed_marks(pool.ui, {"AHL", "BOYD", "CORY"}), column(panel, kStandingsMe));
  panel.Attach(nullptr);

  // Once only the last three rounds are open the outcomes are played out on
  // paper too, and both say the same.
  first_team_key(key, 3);
  write_key(pool, key);
  panel.Attach(&view);
  EXPECT_EQ(column(panel, 5), (std::vector<std::string>{"Yes", "No", "No"}));
  EXPECT_EQ(column(panel, kStandingsMe), (std::vector<std::string>{"", "ME", "ME"}));
  pool.ui.printJobs.clear();
  w().CmScorePrint();
  EXPECT_EQ(printed_marks(pool.ui, {"AHL", "BOYD", "CORY"}), column(panel, kStandingsMe));
  panel.Attach(nullptr);
}

TEST_F(StandingsPanel, ReadsThePoolAgainAfterASaveWhileShown) {
  panel().Attach(&view);
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  w().FileSave(0, 101);
  EXPECT_EQ(panel().Rows().size(), 4u);
  // Hidden, it reads nothing.
  panel().Show(false);
  w().file_was_loaded = 0;
  w().FileSave(0, 101);
  EXPECT_EQ(panel().Rows().size(), 4u);
  panel().Show(true);  // shown again: read at once
  EXPECT_EQ(panel().Rows().size(), 5u);
  panel().Attach(nullptr);
}

// The reading and playing out are left to a background task: the refresh
// returns with the rows as they were, marked as updating. A refresh while one
// is under way stops it and starts again, once in a row: the one after is let
// finish and shows its rows, and the refreshes asked for meanwhile make one
// more run. A task of a window that is gone shows nothing.
TEST_F(StandingsPanel, RefreshesInABackgroundTaskAndShowsRowsWhileTheFolderKeepsChanging) {
  pool.ui.deferTasks = true;
  panel().Attach(&view);
  EXPECT_TRUE(panel().Rows().empty());
  EXPECT_EQ(panel().Status(), "Updating...");
  EXPECT_EQ(pool.ui.HeldTasks(), 1);
  EXPECT_EQ(pool.ui.RunTasks(), 2);  // the standings, then their chances
  EXPECT_EQ(panel().Rows().size(), 3u);
  EXPECT_EQ(panel().Status(), "");
  EXPECT_EQ(view.changes, 2);

  TPicks p;
  first_team_bracket(p);
  const auto change = [&](const char* file) {
    write_entry(pool, file, "NEW", "NED", p);
    w().refresh_standings();
  };
  change("ENTRY005.QVR");
  change("ENTRY006.QVR");  // the first is stopped
  EXPECT_EQ(pool.ui.tasksStarted, 4);
  EXPECT_EQ(pool.ui.HeldTasks(), 1);
  change("ENTRY007.QVR");  // let finish: one more run after it
  change("ENTRY008.QVR");
  EXPECT_EQ(pool.ui.tasksStarted, 4);
  EXPECT_EQ(pool.ui.HeldTasks(), 1);
  EXPECT_EQ(panel().Rows().size(), 3u);  // as they were
  EXPECT_EQ(panel().Note(), "Entries: 3, scored against RESULT.QVR.");
  EXPECT_EQ(panel().Status(), "Updating...");
  EXPECT_EQ(pool.ui.RunTasks(), 3);  // and the chances of the last
  EXPECT_EQ(pool.ui.tasksStarted, 6);
  EXPECT_EQ(panel().Rows().size(), 7u);
  EXPECT_EQ(w().StandingsPanel().Files().size(), 7u);
  EXPECT_EQ(view.changes, 5);
  EXPECT_EQ(panel().Note(), "Entries: 7, scored against RESULT.QVR.");
  EXPECT_EQ(panel().Status(), "");

  {
    TMyWindow other;
    TShownView other_view;
    other.StandingsPanel().Panel().Attach(&other_view);
    EXPECT_EQ(pool.ui.HeldTasks(), 1);
  }
  EXPECT_EQ(pool.ui.HeldTasks(), 0);
  EXPECT_EQ(pool.ui.RunTasks(), 0);
  panel().Attach(nullptr);
}

TEST_F(StandingsPanel, ADoubleClickOpensTheEntryAsFileOpenWould) {
  panel().Attach(&view);
  w().make_team_correction(0, 0, 0);  // an unsaved edit
  panel().Activate(2);                // ENTRY001.QVR; the close query is closed: Cancel
  EXPECT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_STREQ(w().last_file_name, "");
  pool.ui.choices = {1};  // Discard
  panel().Activate(2);
  EXPECT_STREQ(w().last_file_name, "ENTRY001.QVR");
  EXPECT_EQ(pool.ui.messages.back().caption, "File Loaded OK");
  EXPECT_EQ(w().not_saved_data, 0);
  panel().Attach(nullptr);
}

}  // namespace

namespace {

TEST(StandingsNote, NamesTheRulesThePotOrTheBadLine) {
  TPoolStandings s;
  s.key_error = TEntryReadError::None;
  s.entries.resize(4);
  for (TPoolEntry& e : s.entries) e.can_win = TCanWin::Yes;
  EXPECT_EQ(standings_note(s), "Entries: 4, scored against RESULT.QVR.");
  s.rules.bonus = TBonus::UpsetTimes;
  s.rules.fee_cents = 750;
  for (TPoolEntry& e : s.entries) e.can_win = TCanWin::Unknown;
  EXPECT_EQ(
      standings_note(s),
      "Entries: 4, scored against RESULT.QVR. Rules: points 1-2-4-8-16-32, bonus upset-times, fee "
      "$7.50, payouts 100. Pot: $30.00. Before the first game, Can win is left blank for an "
      "incomplete bracket it cannot tell yet.");
  // Ties ranked by the final's total, once the key holds it: the play-out
  // would leave them tied, so Can win waits for the last game.
  s.rules.bonus = TBonus::None;
  s.rules.fee_cents = 0;
  s.rules.tie_breaker = TTieBreaker::FinalTotal;
  s.real_total = 140;
  EXPECT_EQ(standings_note(s),
            "Entries: 4, scored against RESULT.QVR. Rules: points 1-2-4-8-16-32, tie-breaker "
            "final-total. Can win is left blank while games are open: the tie-breaker ranks tied "
            "totals by the final's total, which the play-out does not yet.");
  s.settings_error = "POOL.QVS line 3: unknown bonus \"sead\"";
  EXPECT_EQ(standings_note(s), "POOL.QVS line 3: unknown bonus \"sead\"");
}

}  // namespace
