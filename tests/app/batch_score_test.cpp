// quorvane-batch score as an operator runs it: the messages on standard error,
// the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

// The printed standings' lines from their header on (the page's title line
// comes first).
std::vector<std::string> standings_lines(const std::string& text) {
  // With no header line in the text, find_if gives end() and the erase empties the list, so
  // callers assert the size before they index. Otherwise element 0 is the header and the
  // contestants start at element 1.
  std::vector<std::string> lines = lines_of(text);
  const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("PL  Name", 0) == 0;
  });
  lines.erase(lines.begin(), header);
  return lines;
}

// gtest builds a new fixture for each test, so each one starts with a pool of its own and has to
// write the files it needs, the setup included.
class BatchScore : public ::testing::Test {
 protected:
  void SetUp() override {
    program = batch_program();
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
  }
  TBatchRun run(const std::string& args) { return run_batch_in(pool.dir(), args); }
  // One entry that has every decided game right, under a key with just the final open. By the
  // default points 1-2-4-8-16-32 that makes 32x1 + 16x2 + 8x4 + 4x8 + 2x16 = 160, and the final is
  // worth 32 more. Many expected figures below rest on this pool.
  void late_pool() {
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_key(p, 6);
    // The key is written while the final is unset; p is then filled again as the entry's bracket,
    // which picks the final too. So write_key has to come before first_team_bracket.
    p[5][0] = -1;
    write_key(pool, p);
    first_team_bracket(p);
    write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  }
  TestPool pool;
  std::string program;
};

TEST_F(BatchScore, ACompletedRunExitsWithZero) {
  late_pool();
  const TBatchRun r = run("score");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Results: All Possible results found in OUTCOMES.TXT\n");
  EXPECT_EQ(r.out, "Standings written to SCORE.TXT: best total 160, 1 page(s) of standings\n");
  EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), 1u);
}

TEST_F(BatchScore, ThePoolsRulesScoreTheRun) {
  late_pool();
  // Each decided game now counts one point, so the total is the number of games, 32 + 16 + 8 + 4 +
  // 2 = 62, and the open final leaves 3 points remaining.
  pool.write("POOL.QVS", "points = 1,1,1,1,1,3\n");
  TBatchRun r = run("score");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Standings written to SCORE.TXT: best total 62, 1 page(s) of standings\n");
  EXPECT_NE(pool.read("SCORE.TXT").find(" 32 16  8  4  2  0  62   3 "), std::string::npos);

  // Rules whose figures the standings line cannot hold, or a bad line,
  // score nothing and write nothing.
  const std::string before = pool.read("SCORE.TXT");
  const std::string outcomes = pool.read("OUTCOMES.TXT");
  // The first case is too large even without its bonus: 63 games at 1000 points make 63000, over
  // 32767. The second has its bad line after a good one, to show that lines are counted from 1.
  const struct {
    const char* settings;
    const char* err;
  } cases[] = {
      {"points = 1000,1000,1000,1000,1000,1000\nbonus = seed-times\n",
       "File Error: The pool's rules (Rules: points 1000-1000-1000-1000-1000-1000, bonus "
       "seed-times) give more points than the standings file SCORE.TXT holds (32767 in all); "
       "nothing was scored. The Standings panel shows the standings under them.\n"},
      {"name = x\nbonus = sead\n", "File Error: POOL.QVS line 2: unknown bonus \"sead\"\n"},
  };
  for (const auto& c : cases) {
    pool.write("POOL.QVS", c.settings);
    r = run("score");
    EXPECT_NE(r.status, 0);
    // Matching at position 0 pins the start of the message and leaves room for further text after
    // it.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    EXPECT_EQ(pool.read("SCORE.TXT"), before);
    EXPECT_EQ(pool.read("OUTCOMES.TXT"), outcomes);
  }
}

// Rules with larger figures widen only the fields that cannot hold them:
// under the seed bonus rounds 1 to 3 take three characters and the total and
// remaining points four; the printed standings follow, their labels over
// their fields.
TEST_F(BatchScore, LargerTotalsWidenOnlyTheFieldsThatNeedIt) {
  late_pool();
  pool.write("POOL.QVS", "bonus = seed\n");
  TBatchRun r = run("score");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Standings written to SCORE.TXT: best total 414, 1 page(s) of standings\n");
  // Taking off the plain points shows the bonus: round 1 is 32 games at 1 point plus 144, hence
  // 176, and round 2 is 16 at 2 plus 76, hence 108. The remaining 33 are the final's 32 points and
  // 1 of bonus. The last two figures, 0 and 32, are the teams that print as Team00 and Team32.
  EXPECT_EQ(pool.read("SCORE.TXT"),
            "ADAMS                ANN                   0 ENTRY000.QVR 176 108  60 36 34  0  414   "
            "33  0 32 \n");
  ASSERT_EQ(run("print-score --text wide.txt").status, 0);
  const std::vector<std::string> lines = standings_lines(pool.read("wide.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "PL  Name                   R1  R2  R3 R4 R5 R6 Total  Rmng    Final      Rnr Up");
  EXPECT_EQ(lines[1],
            "  1 ADAMS, ANN            176 108  60 36 34  0  414     33    Team00     Team32    ");
  // Totals above 999 are ranked too, and OUTCOMES.TXT's winners found.
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY001.QVR", "BAKER", "BO", p);
  // Baker's entry is Adams's bracket again, so the two tie for first. The change to p comes after
  // it is written and touches Cole's entry alone, which falls behind and takes place 3, as two
  // entries stand above it.
  carry(p, 1, 5);
  write_entry(pool, "ENTRY002.QVR", "COLE", "CY", p);
  // The bonus is the same as before, so round 1 comes to 32 x 10 + 144 = 464 and the total to
  // 1854.
  pool.write("POOL.QVS", "points = 10,20,40,80,160,320\nbonus = seed\n");
  r = run("score");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(run("print-score --text big.txt").status, 0);
  const std::vector<std::string> big = standings_lines(pool.read("big.txt"));
  ASSERT_GE(big.size(), 4u);
  EXPECT_EQ(big[1].rfind("  1 ADAMS, ANN", 0), 0u) << big[1];
  EXPECT_NE(big[1].find(" 464 396 348 324 322   0 1854    321 "), std::string::npos) << big[1];
  EXPECT_EQ(big[2].rfind("  1 BAKER, BO", 0), 0u) << big[2];
  EXPECT_EQ(big[3].rfind("  3 COLE, CY", 0), 0u) << big[3];
  const std::vector<std::string> outcomes = lines_of(pool.read("OUTCOMES.TXT"));
  ASSERT_GE(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[1], "ANN ADAMS");
  EXPECT_EQ(outcomes[2], "BO BAKER");
}

TEST_F(BatchScore, ThePrintedStandingsNameRulesThatAreNotTheDefault) {
  late_pool();
  ASSERT_EQ(run("print-score --text plain.txt").status, 0);
  const std::string plain = pool.read("plain.txt");
  EXPECT_EQ(plain.find("Rules:"), std::string::npos);
  // The currency sign is written as its UTF-8 bytes. A fee leaves points and places alone, so the
  // rules line should be the one difference between the two printouts.
  pool.write("POOL.QVS", "fee = 10\ncurrency = \xE2\x82\xAC\n");
  const TBatchRun r = run("print-score --text ruled.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = lines_of(pool.read("ruled.txt"));
  // Under the contestants' lines, the rules (then the page's legend and its
  // number).
  const auto rules = std::find(lines.begin(), lines.end(),
                               "Rules: points 1-2-4-8-16-32, fee \xE2\x82\xAC"
                               "10.00, payouts 100");
  ASSERT_NE(rules, lines.end());
  // rules[-1] below reads the line before the match, which exists only when the match is not the
  // first line.
  ASSERT_NE(rules, lines.begin());
  EXPECT_EQ(rules[-1].rfind("  1 ADAMS, ANN", 0), 0u);
  lines.erase(rules);
  EXPECT_EQ(lines, lines_of(plain));
}

// The printed places follow the tie-breaker once the key holds the final's
// total; before, the tied entries share their place.
TEST_F(BatchScore, ThePrintedPlacesFollowTheTieBreaker) {
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 6);
  // Kept as text so that a case can append the TIE-BREAK line to it. The same p then becomes the
  // bracket of all three entries, which makes their totals equal.
  const std::string key = key_file_text(p);
  first_team_bracket(p);
  pool.write("ENTRY000.QVR",
             entry_file_text("ENTRY000.QVR", "ADAMS", "ANN", p) + "TIE-BREAK 150\n");
  pool.write("ENTRY001.QVR", entry_file_text("ENTRY001.QVR", "BAKER", "BO", p) + "TIE-BREAK 140\n");
  pool.write("ENTRY002.QVR", entry_file_text("ENTRY002.QVR", "COLE", "CY", p));
  pool.write("POOL.QVS", "tie-breaker = final-total\n");
  // The final's total of 143 lies 3 from Baker's guess of 140 and 7 from Adams's 150, so Baker
  // goes first; Cole gave no guess and comes last.
  const struct {
    std::string key;
    std::vector<std::string> starts;
  } cases[] = {
      {key, {"  1 ADAMS, ANN", "  1 BAKER, BO", "  1 COLE, CY"}},
      {key + "TIE-BREAK 143\n", {"  1 BAKER, BO", "  2 ADAMS, ANN", "  3 COLE, CY"}},
  };
  for (const auto& c : cases) {
    pool.write("RESULT.QVR", c.key);
    ASSERT_EQ(run("score").status, 0);
    ASSERT_EQ(run("print-score --text places.txt").status, 0);
    const std::vector<std::string> lines = standings_lines(pool.read("places.txt"));
    ASSERT_GE(lines.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(lines[1 + i].rfind(c.starts[i], 0), 0u) << lines[1 + i];
  }
}

// final-four: the final open, two outcomes; with more than three games
// open it says why and exits 1.
TEST_F(BatchScore, FinalFourPrintsEachOutcomeOrSaysWhyNot) {
  late_pool();
  // One entry makes a pot of $5.00, which it wins in either outcome. Its total is 160 plus the
  // final's 32 when its pick Team00 wins, and stays 160 when Team32 does.
  pool.write("POOL.QVS", "fee = 5\n");
  TBatchRun r = run("final-four");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1 game open, 2 outcomes:\n\n"
            "If Team00 over Team32:\n"
            "    1  ADAMS, ANN                                 ENTRY000.QVR   192  $5.00\n\n"
            "If Team32 over Team00:\n"
            "    1  ADAMS, ANN                                 ENTRY000.QVR   160  $5.00\n");
  TPicks p;
  first_team_key(p, 4);
  // Clearing one game of round 4 leaves that game, the two of round 5 and the final open: four,
  // one more than the report takes.
  p[3][0] = -1;
  write_key(pool, p);
  r = run("final-four");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "quorvane-batch: The final-four report plays out the last games when three or fewer "
            "are open; 4 are open.\n");
  EXPECT_EQ(run("final-four now").status, 2);
}

TEST_F(BatchScore, AMissingKeyIsAFailure) {
  pool.write("SETUP.QVS", standard_setup());
  const TBatchRun r = run("score");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("File Error: No result file found (RESULT.QVR)\n"), std::string::npos);
  EXPECT_NE(r.err.find("File Error: Could not open the results file\n"), std::string::npos);
}

TEST_F(BatchScore, ABadEntryIsAFailureThoughTheOthersAreScored) {
  late_pool();
  pool.write("ENTRY001.QVR", "not an entry\n");
  const TBatchRun r = run("score");
  EXPECT_EQ(r.status, 1);
  // The message names the entry, so that it can be found among many.
  EXPECT_NE(r.err.find("ENTRY001.QVR: File Error: Unexpected end of file\n"), std::string::npos);
  // The one line is Adams's: the unreadable entry costs the run its zero status but not the
  // standings of the rest.
  EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), 1u);
}

// The pool's files grown to 3 GB of hole: the run reads what they can hold
// and says that the setup file goes on.
TEST_F(BatchScore, HugeSparseFilesAreReadAsFarAsTheyCanHold) {
  late_pool();
  // Growing a file this way fills it with zero bytes. The constant is a uintmax_t before the shift
  // because 3 << 30 is 3221225472, past the range of a 32-bit int.
  std::filesystem::resize_file(pool.path("SETUP.QVS"), std::uintmax_t{3} << 30);
  std::filesystem::resize_file(pool.path("ENTRY000.QVR"), std::uintmax_t{3} << 30);
  const TBatchRun r = run("score");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Setup File Warning: Lines after the 64th in the setup file: 1 or more, "
                       "not read."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "Standings written to SCORE.TXT: best total 160, 1 page(s) of standings\n");
}

TEST_F(BatchScore, AnEndedProgramExitsWithThree) {
  late_pool();
  // A directory under the output's name makes opening it for writing fail whatever the user's
  // rights, root included.
  std::filesystem::create_directory(pool.path("SCORE.TXT"));
  const TBatchRun r = run("score");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("File Error: Could not open the result's output file\n"), std::string::npos);
}

TEST_F(BatchScore, UsageForNoOrAnUnknownCommand) {
  TBatchRun r = run("");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("usage: quorvane-batch COMMAND"), std::string::npos);
  EXPECT_NE(r.err.find("score"), std::string::npos);
  r = run("scroe");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown command \"scroe\""), std::string::npos);
  r = run("score extra");
  EXPECT_EQ(r.status, 2);
}

}  // namespace
