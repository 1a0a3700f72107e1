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

class BatchScore : public ::testing::Test {
 protected:
  void SetUp() override {
    program = batch_program();
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
  }
  TBatchRun run(const std::string& args) { return run_batch_in(pool.dir(), args); }
  void late_pool() {
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_key(p, 6);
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
  pool.write("POOL.QVS", "points = 1,1,1,1,1,3\n");
  TBatchRun r = run("score");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Standings written to SCORE.TXT: best total 62, 1 page(s) of standings\n");
  EXPECT_NE(pool.read("SCORE.TXT").find(" 32 16  8  4  2  0  62   3 "), std::string::npos);

  // Rules whose figures the standings line cannot hold, or a bad line,
  // score nothing and write nothing.
  const std::string before = pool.read("SCORE.TXT");
  const std::string outcomes = pool.read("OUTCOMES.TXT");
  const struct {
    const char* settings;
    const char* err;
  } cases[] = {
      {"bonus = seed\n",
       "File Error: The pool's rules (Rules: points 1-2-4-8-16-32, bonus seed) give more points "
       "than the standings file SCORE.TXT holds (99 a round, 999 in all); nothing was scored. "
       "The Standings panel shows the standings under them.\n"},
      {"name = x\nbonus = sead\n", "File Error: POOL.QVS line 2: unknown bonus \"sead\"\n"},
  };
  for (const auto& c : cases) {
    pool.write("POOL.QVS", c.settings);
    r = run("score");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    EXPECT_EQ(pool.read("SCORE.TXT"), before);
    EXPECT_EQ(pool.read("OUTCOMES.TXT"), outcomes);
  }
}

TEST_F(BatchScore, ThePrintedStandingsNameRulesThatAreNotTheDefault) {
  late_pool();
  ASSERT_EQ(run("print-score --text plain.txt").status, 0);
  const std::string plain = pool.read("plain.txt");
  EXPECT_EQ(plain.find("Rules:"), std::string::npos);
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
  ASSERT_NE(rules, lines.begin());
  EXPECT_EQ(rules[-1].rfind("  1 ADAMS, ANN", 0), 0u);
  lines.erase(rules);
  EXPECT_EQ(lines, lines_of(plain));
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
  EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), 1u);
}

// The pool's files grown to 3 GB of hole: the run reads what they can hold
// and says that the setup file goes on.
TEST_F(BatchScore, HugeSparseFilesAreReadAsFarAsTheyCanHold) {
  late_pool();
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
