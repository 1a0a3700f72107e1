// The window's scoring pass over a list file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "scoring/entry_score.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_line.h"
#include "support/brackets.h"
#include "support/test_pool.h"
#include "sys/file_output.h"
#include "support/main_window.h"

namespace {

// The fixture's key is decided for the first round only, so every later game is still open when
// entries are scored.
class ScoringPass : public ::testing::Test {
 protected:
  ScoringPass() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
    first_team_key(key, 1);
  }
  // Closes the output before returning, because the tests read OUT.TXT next. When compute_results
  // throws, this close is skipped, so a test that needs the file after that holds its own
  // TOutputFile.
  int run(const char* list) {
    TOutputFile out("OUT.TXT");
    const int n = w->compute_results(list, key, &out);
    out.close();
    return n;
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
  TPicks key;
};

TEST_F(ScoringPass, ABadEntryIsSkippedAndTheSequenceStaysGapFree) {
  TPicks good;
  first_team_bracket(good);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", good);
  carry(good, 1, 5);  // team 1 over team 0 in game 0 and all the way to the title
  write_entry(pool, "ENTRY002.QVR", "BAKER", "BOB", good);
  pool.write("FILES.LST", "ENTRY000.QVR\nENTRY001.QVR\nENTRY002.QVR\n");
  EXPECT_EQ(run("FILES.LST"), 2);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Could not open up the input file >>ENTRY001.QVR<<");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  const auto lines = lines_of(pool.read("OUT.TXT"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 58), "ADAMS                ANN                   0 ENTRY000.QVR ");
  // The number before the file name counts entries scored, not list lines: BAKER is third in the
  // list but gets 1, as the missing file uses up no number.
  EXPECT_EQ(lines[1].substr(41, 17), "  1 ENTRY002.QVR ");
  // One of 32 first-round games is wrong, giving 31. The 98 agrees with 160 points for the five
  // open rounds less 2+4+8+16+32 = 62 riding on the beaten team 1.
  EXPECT_EQ(lines[1].substr(58), "31  0  0  0  0  0  31  98  1 32 ");
  EXPECT_EQ(max_score, 32);

  // The pool state holds the last entry loaded, with its picks as scored.
  EXPECT_STREQ(w->last_name, "BAKER");
  EXPECT_STREQ(w->last_file_name, "ENTRY002.QVR");
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_EQ(w->file_was_loaded, 1);
  // The wrong pick of team 1 is emptied, and so is its title pick, while team 32 in the other half
  // stays.
  EXPECT_EQ(w->team_picks[0][0], -1);
  EXPECT_EQ(w->team_picks[5][0], -1);
  EXPECT_EQ(w->team_picks[4][1], 32);
}

TEST_F(ScoringPass, AnEmptyListWritesNothing) {
  pool.write("FILES.LST", "");
  // A leftover value that the pass must reset even when it scores nobody.
  max_score = 77;
  EXPECT_EQ(run("FILES.LST"), 0);
  EXPECT_EQ(pool.read("OUT.TXT"), "");
  EXPECT_EQ(max_score, 0);
  EXPECT_TRUE(pool.ui.messages.empty());
}

// Ending the program reaches the test as a ProgramEnded exception, which lets it check the exit
// status and the box shown before.
TEST_F(ScoringPass, AMissingListEndsTheProgram) {
  try {
    run("FILES.LST");
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Could not open the list of valid Quorvane files");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(ScoringPass, MoreThanAThousandEntriesEndTheProgramAfterAllAreWritten) {
  TPicks good;
  first_team_bracket(good);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", good);
  std::string list;
  // One file listed 1001 times is enough, since the limit applies to entries scored and not to
  // different files.
  for (int i = 0; i < 1001; ++i) list += "ENTRY000.QVR\n";
  pool.write("FILES.LST", list);
  TOutputFile out("OUT.TXT");
  EXPECT_THROW(w->compute_results("FILES.LST", key, &out), ProgramEnded);
  out.close();
  EXPECT_EQ(lines_of(pool.read("OUT.TXT")).size(), 1001u);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Too many files found (> 1000) in the default directory");
  EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
}

// The other side of the limit: 1000 entries return normally, and only the 1001st ends the program.
TEST_F(ScoringPass, ExactlyAThousandEntriesAreFine) {
  TPicks good;
  first_team_bracket(good);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", good);
  std::string list;
  for (int i = 0; i < 1000; ++i) list += "ENTRY000.QVR\n";
  pool.write("FILES.LST", list);
  EXPECT_EQ(run("FILES.LST"), 1000);
  EXPECT_TRUE(pool.ui.messages.empty());
}

}  // namespace
