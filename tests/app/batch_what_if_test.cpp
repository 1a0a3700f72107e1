// quorvane-batch under a key of its own (print-score --key, chances --key)
// and what-if: the figures of a run on a copy of the pool whose key is that
// one, and the pool folder left exactly as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/setup_text.h"
#include "support/test_pool.h"

namespace {

namespace fs = std::filesystem;

std::string team_name(int team) {
  char name[16];
  std::snprintf(name, sizeof name, "Team%02d", team);
  return name;
}

class BatchWhatIf : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seven games open: the outcomes are played out by the scoring run too.
    pool.write("SETUP.QVS", standard_setup());
    first_team_key(key, 3);
    write_key(pool, key);
    TPicks p;
    for (int i = 0; i < 12; ++i) {
      varied_bracket(p, 40 + 11 * i);
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "LAST" + std::to_string(i), "Zoë " + std::to_string(i), p);
    }
    // Beside the pool: a copy of it whose key is the hypothetical one, and a
    // folder for the outputs.
    copy = pool.dir() + "-copy";
    out = pool.dir() + "-out";
    fs::create_directory(copy);
    fs::create_directory(out);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::remove_all(out, ec);
  }
  // The copy of the pool with hypothetical for its key.
  void make_copy(const TPicks& hypothetical) {
    for (const auto& e : fs::directory_iterator(pool.dir()))
      fs::copy_file(e.path(), copy + "/" + e.path().filename().string(),
                    fs::copy_options::overwrite_existing);
    write_path(copy + "/RESULT.QVR", key_file_text(hypothetical));
  }

  TestPool pool;
  TPicks key;
  std::string copy;
  std::string out;
};

TEST_F(BatchWhatIf, AKeyOfItsOwnGivesTheFiguresOfACopyWithThatKeyAndWritesNothingInThePool) {
  // Two of the seven open games decided: the semifinal winners of the left.
  TPicks hypothetical;
  std::memcpy(hypothetical, key, sizeof hypothetical);
  hypothetical[3][0] = hypothetical[2][1];
  hypothetical[3][1] = hypothetical[2][2];
  make_copy(hypothetical);
  const std::string key_file = copy + "/RESULT.QVR";
  const auto before = folder_state(pool.dir());

  TBatchRun r = run_batch_in(
      pool.dir(), "print-score --key " + key_file + " --text " + out + "/standings-key.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");  // no "All possible results found in OUTCOMES.TXT": there is none
  r = run_batch_in(pool.dir(), "chances --key " + key_file + " --csv " + out + "/odds-key.csv" +
                                   " --rooting " + out + "/rooting.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string table = r.out;
  EXPECT_NE(table.find("Chances under " + key_file + ": 5 open games, 32 outcomes played out"),
            std::string::npos)
      << table;
  EXPECT_EQ(folder_state(pool.dir()), before);

  ASSERT_EQ(run_batch_in(copy, "print-score --text " + out + "/standings-copy.txt").status, 0);
  ASSERT_EQ(run_batch_in(copy, "chances --csv " + out + "/odds-copy.csv --rooting " + out +
                                   "/copy-rooting.csv")
                .status,
            0);
  EXPECT_EQ(read_path(out + "/standings-key.txt"), read_path(out + "/standings-copy.txt"));
  EXPECT_EQ(read_path(out + "/odds-key.csv"), read_path(out + "/odds-copy.csv"));
  EXPECT_EQ(read_path(out + "/rooting.csv"), read_path(out + "/copy-rooting.csv"));
  const std::string copy_table = read_path(copy + "/CHANCES.TXT");
  ASSERT_FALSE(copy_table.empty());
  EXPECT_EQ(table.substr(0, copy_table.size()), copy_table);

  // what-if with the two teams winning their next games: the same chances.
  std::string team_a = "  " + team_name(hypothetical[3][0]) + " ";
  std::string team_b = team_name(hypothetical[3][1]);
  for (char& c : team_a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : team_b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  r = run_batch_in(pool.dir(), "what-if '" + team_a + "' " + team_b);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("What if: 2 hypothetical results (not saved)\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(copy_table), std::string::npos) << r.out;
  EXPECT_EQ(folder_state(pool.dir()), before);
}

TEST_F(BatchWhatIf, WhatIfRefusesTeamsItCannotMakeWinAndAMissingKeyIsNamed) {
  const auto before = folder_state(pool.dir());
  const struct {
    const char* teams;
    const char* err;
  } cases[] = {
      {"Nobody", "quorvane-batch: what-if: no team of the pool is named \"Nobody\"\n"},
      // Team01 lost its first game; Team00 wins its next one, then again.
      {"Team01", "quorvane-batch: what-if: Team01 has no game left to win: it is out\n"},
      {"Team00 Team00 Team00 Team00",
       "quorvane-batch: what-if: Team00 has no game left to win: it is the champion\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    const TBatchRun r = run_batch_in(pool.dir(), std::string("what-if ") + c.teams);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  TBatchRun r = run_batch_in(pool.dir(), "chances --key " + out + "/NONE.QVR");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "File Error: No result file found (" + out + "/NONE.QVR)\n");
  write_path(out + "/BAD.QVR", "not a key\n");
  r = run_batch_in(pool.dir(), "print-score --key " + out + "/BAD.QVR --text " + out + "/s.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(out + "/BAD.QVR"), std::string::npos) << r.err;
  EXPECT_EQ(folder_state(pool.dir()), before);
}

TEST_F(BatchWhatIf, AnOddlyNamedEntryIsScoredUnderItsOwnNameAndNotRenamed) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "entry7.qvr", "ODD", "ONE", p);
  const auto before = folder_state(pool.dir());
  const TBatchRun r = run_batch_in(
      pool.dir(), "print-score --key " + pool.path("RESULT.QVR") + " --text " + out + "/s.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_path(out + "/s.txt").find("ODD"), std::string::npos);
  EXPECT_EQ(folder_state(pool.dir()), before);
}

}  // namespace
