// quorvane-batch new-pool: a pool from a list of teams, or a clear error and
// nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/setup_file.h"
#include "support/batch_run.h"
#include "support/test_pool.h"

namespace {

TEST(BatchNewPool, WritesTheSetupFileOfANewPool) {
  TestPool pool;
  std::string list;
  for (int i = 0; i < 64; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("teams.txt", list);
  const TBatchRun r = run_batch_in(pool.dir(), "new-pool league/2027 --teams teams.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  char team[kTeams][kTeamNameSize];
  EXPECT_EQ(read_setup_file(pool.path("league/2027/SETUP.QVS").c_str(), team), kTeams);
  EXPECT_STREQ(team[63], "Team 63");
  // A score in the new pool works (no entries yet, no key: its own message).
  EXPECT_EQ(run_batch_in(pool.path("league/2027"), "score").status, 1);
}

TEST(BatchNewPool, BadInputWritesNothing) {
  TestPool pool;
  std::string list;
  for (int i = 0; i < 63; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("short.txt", list);
  pool.write("teams.txt", list + "Team 63\n");
  std::filesystem::create_directory(pool.path("used"));
  pool.write("used/notes.txt", "mine\n");
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"new-pool fresh --teams short.txt", "Teams: 64 team names are needed; the list has 63."},
      {"new-pool fresh --teams missing.txt", "cannot read the team list missing.txt"},
      {"new-pool used --teams teams.txt", "used is not an empty folder"},
      {"new-pool fresh", "new-pool takes DIR --teams FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(pool.exists("fresh"));
    EXPECT_FALSE(pool.exists("used/SETUP.QVS"));
  }
}

}  // namespace
