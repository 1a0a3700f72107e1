// Scoring/Begin from the result key to the standings, and the proof that a
// run keeping its entries in memory leaves exactly what reading every pass
// from disk leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "scoring/scoring_globals.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "support/window_state.h"

namespace {

// Runs CmScoreBegin on a window over a pool folder the test fills, then checks the files left, the
// messages, the window's fields and the globals max_score, NoOfPages and winner_list. The
// ScoringRun tests cover a cancelled run, a missing key, completed runs and an output file that
// cannot be created; the last test compares a pool of odd entry files with recorded data.
// SETUP.QVS has to be written before the window is made, because the window reads it during
// construction. The globals outlive a window, so values can carry over between runs.
class ScoringRun : public ::testing::Test {
 protected:
  ScoringRun() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
  }
  // Writes n entries from ENTRY000.QVR on, all with the same picks, so they tie under any key;
  // only the last names differ.
  void entries(int n) {
    TPicks p;
    first_team_bracket(p);
    for (int i = 0; i < n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", p);
    }
  }
  TestPool pool;
  // Held by pointer so that the constructor body can write the setup file first. Declared after
  // pool, so it is destroyed before it.
  std::unique_ptr<TMyWindow> w;
};

TEST_F(ScoringRun, UnsavedEditsAndTheAnswerCancelChangeNothing) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  entries(2);
  w->not_saved_data = 1;
  // Set to 1 beforehand to show that the command clears the mark even when the question is
  // cancelled.
  w->scoring_done = 1;
  const auto before = pool.files();
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 0);
  EXPECT_TRUE(pool.ui.messages.empty());
  ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_EQ(pool.ui.choiceLog[0].rfind("There are unsaved edits. Do you want to continue?", 0), 0u);
  EXPECT_EQ(pool.files(), before);
  EXPECT_EQ(w->not_saved_data, 1);
  EXPECT_EQ(pool.ui.busyCalls, 0);
}

TEST_F(ScoringRun, AMissingKeyEndsTheCommand) {
  entries(1);
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 0);
  EXPECT_EQ(pool.ui.Texts(), (std::vector<std::string>{"No result file found (RESULT.QVR)",
                                                       "Could not open the results file"}));
  EXPECT_EQ(pool.ui.messages[1].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[1].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_FALSE(pool.exists("SCORE.TXT"));
  EXPECT_EQ(pool.ui.busyDepth, 0);
}

TEST_F(ScoringRun, ACompletedRunLeavesTheStandingsAndTheKeyOnScreen) {
  TPicks key;
  first_team_key(key, 1);
  key[0][3] = -1;  // a first-round game open: nothing is played out
  write_key(pool, key);
  const std::string key_file = pool.read("RESULT.QVR");
  entries(3);
  // The global may still hold an earlier test's marks. Zeroed here, the ones checked below, also
  // in slots past the three entries, come from this run.
  for (auto& v : winner_list) v = 0;
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 1);
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), 3u);
  EXPECT_EQ(lines_of(pool.read("FILES.LST")).size(), 3u);
  EXPECT_FALSE(pool.exists("OUTCOMES.TXT"));
  EXPECT_FALSE(pool.exists("POC_TMP.TXT"));
  EXPECT_FALSE(pool.exists("NME_FLS.LST"));
  for (int i = 0; i < kMaxEntries; ++i) ASSERT_EQ(winner_list[i], 1) << i;
  // 32 first-round games less the open one, at one point each.
  EXPECT_EQ(max_score, 31);
  EXPECT_EQ(NoOfPages, 1);
  EXPECT_EQ(pool.read("RESULT.QVR"), key_file);
  EXPECT_STREQ(w->first_name, "*** RESULT KEY ***");
  EXPECT_STREQ(w->last_name, "");
  EXPECT_STREQ(w->last_file_name, "RESULT.QVR");
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_EQ(w->file_was_loaded, 1);
  EXPECT_EQ(std::memcmp(w->team_picks, key, sizeof key), 0);
  EXPECT_EQ(pool.ui.busyDepth, 0);
  EXPECT_EQ(pool.ui.busyCalls, 1);
}

TEST_F(ScoringRun, PagesOfFiftyContestants) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  const struct {
    int entries;
    int pages;
  } cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}};
  // Runs on across the cases: entries stay in the pool, so the case of 51 adds only ENTRY050.QVR
  // to the 50 already there.
  int made = 0;
  for (const auto& c : cases) {
    for (; made < c.entries; ++made) {
      TPicks p;
      first_team_bracket(p);
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", made);
      write_entry(pool, name, "LAST", "FIRST", p);
    }
    w->CmScoreBegin();
    // Entries divided by 50, rounded up: 50 still fit one page, 51 need a second, and none gives
    // no page.
    EXPECT_EQ(NoOfPages, c.pages) << c.entries << " entries";
    EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), static_cast<std::size_t>(c.entries));
    if (c.entries == 0) {
      EXPECT_EQ(max_score, 0);
    }
  }
}

TEST_F(ScoringRun, TheBestTotalIsThatOfTheStandingsNotOfTheLastCase) {
  TPicks key;
  first_team_key(key, 6);
  key[5][0] = -1;
  write_key(pool, key);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  first_team_bracket(p);
  // The two brackets differ only in the open final, team 0 against team 32, so each of its
  // outcomes puts a different entry first and both are marked below.
  p[5][0] = 32;
  write_entry(pool, "ENTRY001.QVR", "BAKER", "BOB", p);
  w->CmScoreBegin();
  ASSERT_EQ(w->scoring_done, 1);
  // Five decided rounds of 32 points each: 32 x 1, 16 x 2, 8 x 4, 4 x 8 and 2 x 16 make 160. A
  // total left over from a case with the final played out would be 192 for the entry that called
  // it.
  EXPECT_EQ(max_score, 160);
  EXPECT_EQ(winner_list[0], 1);
  EXPECT_EQ(winner_list[1], 1);
}

TEST_F(ScoringRun, AStandingsFileThatCannotBeCreatedEndsTheProgram) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  // A folder of that name makes creating the file fail. The program's end then arrives as an
  // exception, and the busy depth must be back at 0 after it.
  std::filesystem::create_directory(pool.path("SCORE.TXT"));
  EXPECT_THROW(w->CmScoreBegin(), ProgramEnded);
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Could not open the result's output file");
  EXPECT_EQ(pool.ui.messages.back().type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(w->scoring_done, 0);
  EXPECT_EQ(pool.ui.busyDepth, 0);
}

// ---------------------------------------------------------------------------
// A pool of every kind of entry file.

// Entry files of every kind the loader meets: plain ones, odd names, line
// ends of the old platform, long lines, bad headers, short files, odd picks.
void write_varied_pool(const TestPool& pool) {
  pool.write("SETUP.QVS", standard_setup());
  TPicks key;
  first_team_key(key, 3);  // the first three rounds decided, seven games open
  write_key(pool, key);
  // Even numbers only, ENTRY000 to ENTRY046, which leaves odd numbers for the files made by hand
  // below. Last names repeat every five entries, first names do not.
  for (int i = 0; i < 24; ++i) {
    TPicks p;
    varied_bracket(p, 7u + static_cast<unsigned>(i) * 31u);
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i * 2);
    write_entry(pool, name, "LAST" + std::to_string(i % 5), "FIRST" + std::to_string(i), p);
  }
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "Entry7.QVR", "MIXED", "CASE", p);
  write_entry(pool, "entry005.qvr", "SMALL", "LETTERS", p);
  pool.write("ENTRY001.QVR", crlf(entry_file_text("ENTRY001.QVR", "CRLF", "OLD PLATFORM", p)));
  pool.write("ENTRY003.QVR", entry_text(std::string(150, 'H'), "LONG", "HEADER", p));
  pool.write("ENTRY009.QVR", entry_text("H", "   LEADING BLANKS AND A LONG NAME", "  X", p));
  std::string text = entry_text("H", "TRUNC", "ATED", p);
  pool.write("ENTRY011.QVR", text.substr(0, text.size() / 2));
  text = entry_text("H", "BAD", "HEADER", p);
  pool.write("ENTRY013.QVR", text.replace(text.find("PICKS-8"), 7, "picks-8"));
  text = entry_text("H", "ODD", "PICKS", p);
  // The heading and its line feed are nine characters. The eight after them, room for four
  // one-digit lines, give way to four odd lines: a leading blank, a sign with a trailing letter, a
  // number far beyond the 64 teams, and an empty one.
  const std::size_t at = text.find("PICKS-32\n") + 9;
  pool.write("ENTRY015.QVR", text.substr(0, at) + " 0\n+2x\n99999\n\n" + text.substr(at + 8));
  text = entry_text("H", "LONE", "RETURN", p);
  pool.write("ENTRY017.QVR", text.replace(text.find("RETURN"), 6, "RET\rURN"));
  pool.write("ENTRY019.QVR", "");
  text = entry_text("H", "NO FINAL", "LINE FEED", p);
  pool.write("ENTRY021.QVR", text.substr(0, text.size() - 1) + "");
  // A folder whose name fits an entry file.
  std::filesystem::create_directory(pool.path("ENTRY050.QVR"));
}

// Two runs of Scoring/Begin in a row, then the enumeration on its own with
// the window left as it ends, on a pool of every kind of entry file: the
// files, messages, globals and pool state are those recorded beside this
// test (from steps that read every list and entry file back from disk).
TEST(ScoringRunOnAVariedPool, LeavesTheRecordedFilesMessagesAndState) {
  TestPool pool;
  write_varied_pool(pool);
  TMyWindow w;
  w.CmScoreBegin();
  w.CmScoreBegin();
  TPicks key;
  // Seven open games leave 2^7 = 128 outcomes to enumerate.
  first_team_key(key, 3);
  w.compute_perm_outcomes(key);

  const std::string data = "ui/data/varied_pool/";
  std::string names;
  // Folders are skipped, so ENTRY050.QVR does not appear among the names compared.
  for (const auto& f : pool.files())
    if (!std::filesystem::is_directory(pool.path(f))) names += f + " ";
  EXPECT_EQ(names, test_data(data + "files.txt"));  // renamed files, nothing left over
  for (const char* f : {"FILES.LST", "NME_FLS.LST", "OUTCOMES.TXT", "POC_TMP.TXT", "SCORE.TXT"})
    EXPECT_EQ(pool.read(f), test_data(data + f)) << f;
  std::string messages;
  for (const auto& m : pool.ui.messages)
    messages += m.caption + ": " + m.text + " (" + std::to_string(m.type) + ")\n";
  EXPECT_EQ(messages, test_data(data + "messages.txt"));
  // Read after the separate enumeration, so these are the values it leaves, not those of the
  // second run.
  std::string state = "max_score " + std::to_string(max_score) + "\npages " +
                      std::to_string(NoOfPages) + "\nwinners";
  for (int i = 0; i < kMaxEntries; ++i)
    if (winner_list[i]) state += " " + std::to_string(i);
  state += "\nstate " + window_state(w) + "\n";
  EXPECT_EQ(state, test_data(data + "state.txt"));
}

}  // namespace
