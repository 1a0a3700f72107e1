// Scoring/Chances in the window: the table of every entry, its details,
// printing and saving it; a cancelled run changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "scoring/chances_report.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "support/window_state.h"
#include "sys/directory.h"
#include "ui/command_ids.h"

namespace {

// Runs the Scoring/Chances command through the window on a pool of six entries written to a
// folder, then checks what was shown, saved and printed. The constructor writes the setup, key and
// entries before it makes the window, puts an unsaved edit on screen and clears pool.ui, so a test
// counts just its own boxes. A test then changes files or scripts the answers in pool.ui before
// HandleCommand, and reads pool.ui.tables and the folder afterwards. The window is declared after
// the pool, so it is destroyed first, while the pool still exists.
class ChancesCommand : public ::testing::Test {
 protected:
  ChancesCommand() {
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    // With 3 here, 7 games stay open: 4 quarterfinals, 2 semifinals and the championship. That
    // gives 2^7 = 128 outcomes, few enough to play out in full.
    first_team_key(p, 3);
    write_key(pool, p);
    for (int i = 0; i < 6; ++i) {
      varied_bracket(p, 40u + static_cast<unsigned>(i));
      write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "LAST" + std::to_string(i), "FIRST",
                  p);
    }
    w = std::make_unique<TMyWindow>();
    w->last_name[0] = 'X';  // an edit on screen, which the command leaves alone
    w->not_saved_data = 1;
    pool.ui.Clear();
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

TEST_F(ChancesCommand, ShowsEveryEntryAndSavesAndPrintsTheTable) {
  // Taken after the fixture's edit, so the comparison at the end also shows that the unsaved name
  // and its flag survive the command.
  const std::string before = window_state(*w);
  pool.ui.saveChoices.push_back(pool.path("mine.csv"));
  // Has to be set before the command runs: saving and printing happen from inside the callback,
  // and save() takes its path from the choice queued above.
  pool.ui.onTable = [](const TTable& t) {
    t.save();
    t.print();
  };
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.progressRuns, 1);
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  EXPECT_EQ(t.heading, "7 open games: all 128 outcomes played out.");
  ASSERT_EQ(t.rows.size(), 6u);
  EXPECT_EQ(t.rows[0][0], "LAST0, FIRST");
  EXPECT_EQ(t.rows[0][1], "ENTRY000.QVR");
  ASSERT_EQ(t.details.size(), 6u);
  int contenders = 0;
  for (const auto& d : t.details) {
    if (d.find("can still finish first") == std::string::npos) continue;
    ++contenders;
    // The games tonight: a quarterfinal (Team00 against Team08, Team16
    // against Team24, ...) that moves its chance, both ways.
    EXPECT_NE(d.find("What tonight's games mean"), std::string::npos) << d;
    EXPECT_NE(d.find(" beats Team"), std::string::npos) << d;
  }
  // Without this the loop could skip all six entries and still pass.
  EXPECT_GE(contenders, 1);
  EXPECT_TRUE(t.fixed_width_details);
  // rfind with position 0 can match at the very start alone, so a result of 0 means "begins with".
  EXPECT_EQ(pool.read("CHANCES.TXT").rfind("CHANCES OF FINISHING FIRST", 0), 0u);
  EXPECT_EQ(lines_of(pool.read("mine.csv"))[0], kChancesCsvHeader);
  ASSERT_EQ(pool.ui.printJobs.size(), 1u);
  EXPECT_EQ(pool.ui.printJobs[0].title, "Chances");
  EXPECT_GE(pool.ui.printJobs[0].pages.size(), 1u);
  EXPECT_EQ(window_state(*w), before);
}

// The seventh entry is written after the window was made, yet gets a row, so the command has to
// read the folder when it runs. It lands at index 6 because rows keep the order of the files; the
// ranking is held apart, in row_order.
TEST_F(ChancesCommand, AContestantWithOnlyAFirstNameIsShownByIt) {
  TPicks p;
  varied_bracket(p, 40u);
  write_entry(pool, "ENTRY006.QVR", "", "ANN", p);
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  ASSERT_EQ(t.rows.size(), 7u);
  EXPECT_EQ(t.rows[6][0], "ANN");
  // "ANN can " begins both possible sentences, "can still" and "can no longer", so the check does
  // not depend on how her bracket fares.
  EXPECT_EQ(t.details[6].rfind("ANN can ", 0), 0u) << t.details[6];
}

TEST_F(ChancesCommand, ACancelledRunChangesNothing) {
  // An earlier file is put in place so that overwriting, emptying or deleting it would all show
  // up.
  pool.write("CHANCES.TXT", "the earlier chances\n");
  const std::string before = window_state(*w);
  pool.ui.cancelProgress = true;
  w->HandleCommand(CM_SCORECHANCES);
  EXPECT_TRUE(pool.ui.tables.empty());
  EXPECT_EQ(pool.read("CHANCES.TXT"), "the earlier chances\n");
  EXPECT_EQ(window_state(*w), before);
}

TEST_F(ChancesCommand, NoKeyIsSaid) {
  std::remove(pool.path("RESULT.QVR").c_str());
  w->HandleCommand(CM_SCORECHANCES);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "No result file found (RESULT.QVR)");
  EXPECT_TRUE(pool.ui.tables.empty());
}

// A file dialog moves the current directory (File/Open of another folder);
// the chances are still those of the pool the window shows, in its folder.
TEST_F(ChancesCommand, PlaysOutThePoolFolderWhereverTheCurrentDirectoryIs) {
  std::filesystem::create_directory(pool.path("other"));
  // One entry in the other folder against six in the pool: a run that followed the current
  // directory would give a table of 1 row.
  pool.write("other/ENTRY000.QVR", pool.read("ENTRY000.QVR"));
  ASSERT_EQ(change_dir(pool.path("other").c_str()), 1);
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  EXPECT_EQ(pool.ui.tables[0].rows.size(), 6u);
  EXPECT_TRUE(pool.exists("CHANCES.TXT"));
  EXPECT_TRUE(pool.exists("FILES.LST"));
  EXPECT_FALSE(pool.exists("other/CHANCES.TXT"));
  EXPECT_FALSE(pool.exists("other/FILES.LST"));
  // The command must also leave the current directory where the dialog put it.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("other")));
}

// CHANCES.TXT's rows: the file and the chances alone and tied of each, in
// the table's order.
struct TFileRow {
  std::string file;
  double chance = 0, tie = 0;
};
// Skips everything up to the "Rank Name" heading line, then takes one row per line until the first
// blank line. Without that heading the result is empty, which the caller catches by comparing row
// counts.
std::vector<TFileRow> table_file_rows(const std::string& text) {
  std::vector<TFileRow> out;
  bool rows = false;
  for (const std::string& line : lines_of(text)) {
    if (line.rfind("Rank Name", 0) == 0) {
      rows = true;
      continue;
    }
    if (!rows) continue;
    if (line.empty()) break;
    // The first 38 characters hold the rank and the name. A name such as "LAST0, FIRST" has a
    // space in it, so splitting the whole line into words would shift the fields; substr throws if
    // a line is shorter than that.
    std::istringstream fields(line.substr(38));
    std::vector<std::string> f;
    for (std::string w; fields >> w;) f.push_back(w);
    // The chances are counted from the end of the line, fourth and third from last, so the number
    // of columns before them does not matter. With fewer than four fields the index wraps to a
    // huge value and at() throws.
    out.push_back({f.at(0), std::stod(f.at(f.size() - 4)), std::stod(f.at(f.size() - 3))});
  }
  return out;
}

TEST_F(ChancesCommand, RanksByTheChanceShownAsTheTableFileDoes) {
  TPicks p;
  for (int i = 6; i < 30; ++i) {
    // Seeds repeat every nine entries: i = 9, 18 and 27 all give 40, the bracket of ENTRY000 as
    // well. Equal chances are therefore certain, and table and file must put them in the same
    // order.
    varied_bracket(p, 40u + static_cast<unsigned>(i % 9));  // some entries alike
    write_entry(pool, "ENTRY0" + std::to_string(i) + ".QVR", "LAST" + std::to_string(i), "FIRST",
                p);
  }
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  ASSERT_GE(t.sort_column, 0);
  EXPECT_EQ(t.columns[t.sort_column].title, "First %");
  EXPECT_TRUE(t.sort_descending);
  const std::vector<TFileRow> file_rows = table_file_rows(pool.read("CHANCES.TXT"));
  ASSERT_EQ(file_rows.size(), t.rows.size());
  ASSERT_EQ(t.row_order.size(), t.rows.size());
  // Above any percentage, so the first row passes the falling-order check.
  double before = 101;
  for (std::size_t k = 0; k < t.row_order.size(); ++k) {
    const auto& row = t.rows[t.row_order[k]];
    EXPECT_EQ(row[1], file_rows[k].file) << k;
    // Alone or tied, in percent: what CHANCES.TXT ranks by.
    const double first = std::stod(row[t.sort_column]);
    // The slack allows a difference of one in the third decimal, since figures rounded separately
    // need not add up: 4.6875 twice is 9.375, but 4.688 + 4.688 = 9.376. The single figure below
    // has to agree more closely.
    EXPECT_NEAR(first, file_rows[k].chance + file_rows[k].tie, 0.0011) << row[1];
    EXPECT_NEAR(std::stod(row[t.sort_column + 1]), file_rows[k].chance, 0.0006) << row[1];
    EXPECT_LE(first, before);
    before = first;
  }
}

TEST_F(ChancesCommand, DetailsNameTheRoundsAndGiveTheChampionsInPercent) {
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  int named = 0;
  for (const std::string& d : pool.ui.tables[0].details) {
    EXPECT_EQ(d.find("(round "), std::string::npos) << d;
    for (const char* round : {"(Quarterfinals)", "(Semifinals)", "(Championship)"})
      named += d.find(round) != std::string::npos;
    const std::string label = "champions, in percent of the outcomes in which it finishes first:\n";
    const std::size_t at = d.find(label);
    // Entries without a champions list are passed over. For the others the text runs from the
    // label to the next blank line, or to the end of the details if there is none.
    if (at == std::string::npos) continue;
    // "Team00 62.5%, Team08 37.5%": shares of the outcomes it wins, adding up.
    std::istringstream items(d.substr(at + label.size(), d.find("\n\n", at) - at - label.size()));
    double sum = 0;
    // Splitting at spaces gives "Team00" and "62.5%,"; just the words with a percent sign are
    // added, and stod stops reading at that sign. Rounded shares may miss 100 slightly, hence the
    // 0.5.
    for (std::string item; items >> item;)
      if (item.find('%') != std::string::npos) sum += std::stod(item);
    EXPECT_NEAR(sum, 100.0, 0.5) << d;
  }
  EXPECT_GE(named, 1);
}

TEST_F(ChancesCommand, BlankPlacesSayWhy) {
  TPicks open;
  first_team_key(open, 0);  // every game open: the outcomes are sampled
  // Replaces the key the fixture wrote, so the same six entries are now judged with no game
  // decided.
  write_key(pool, open);
  ASSERT_TRUE(w->HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  EXPECT_NE(
      t.heading.find("\nBest and worst places are blank: they are not worked out from sampled "
                     "outcomes."),
      std::string::npos)
      << t.heading;
  for (const auto& row : t.rows) {
    // Columns 4 and 5 are the best and worst place; they stay empty rather than showing a
    // placeholder number.
    EXPECT_EQ(row[4], "");
    EXPECT_EQ(row[5], "");
  }
}

}  // namespace
