// quorvane-batch rules: the rules in force printed, changed ones written
// with the rest of POOL.QVS kept, a bad value or file refused.
#include <gtest/gtest.h>

#include <string>

#include "support/batch_run.h"
#include "support/test_pool.h"

namespace {

// Follows POOL.QVS through the rules command: missing at first, then holding only other settings,
// then with rules written into it and one of them changed again. Without options the command
// prints the rules in force, using defaults where the file says nothing; with options it rewrites
// the file. The second test gives bad values and then a bad file, and expects the file's text to
// stay as it was each time.
TEST(BatchRules, PrintsAndWritesTheRules) {
  TestPool pool;
  TBatchRun r = run_batch_in(pool.dir(), "rules");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "points = 1,2,4,8,16,32\nbonus = none\ntie-breaker = none\nfee = 0\n"
            "payouts = 100\ncurrency = $\n");
  // Printing the defaults must not create the file.
  EXPECT_FALSE(pool.exists("POOL.QVS"));

  // No option used here sets these two lines, so both must come through the rewrite unchanged.
  pool.write("POOL.QVS", "name = Office\nregions = A, B, C, D\n");
  r = run_batch_in(pool.dir(),
                   "rules --points 1,2,3,5,8,13 --bonus seed-diff --tie-breaker final-total "
                   "--fee 7.50 --payouts 50,30,20");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "POOL.QVS written: Rules: points 1-2-3-5-8-13, bonus seed-diff, tie-breaker "
            "final-total, fee $7.50, payouts 50/30/20\n");
  EXPECT_EQ(pool.read("POOL.QVS"),
            "name = Office\nregions = A, B, C, D\npoints = 1,2,3,5,8,13\nbonus = seed-diff\n"
            "tie-breaker = final-total\nfee = 7.50\npayouts = 50,30,20\ncurrency = $\n");
  // Only what is given changes.
  ASSERT_EQ(run_batch_in(pool.dir(), "rules --bonus none").status, 0);
  r = run_batch_in(pool.dir(), "rules");
  EXPECT_EQ(r.out,
            "points = 1,2,3,5,8,13\nbonus = none\ntie-breaker = final-total\nfee = 7.50\n"
            "payouts = 50,30,20\ncurrency = $\n");
}

TEST(BatchRules, ABadValueOrFileIsRefusedAndNothingWritten) {
  TestPool pool;
  pool.write("POOL.QVS", "name = Office\nbonus = seed\n");
  // A null err means that only the status and the untouched file are checked. The --fee case pairs
  // a bad value with a good --bonus, which must not be saved on its own.
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"rules --bonus sead", "quorvane-batch: --bonus: unknown bonus \"sead\"\n"},
      {"rules --fee 7.505 --bonus none",
       "quorvane-batch: --fee: fee \"7.505\" is not an amount such as 10 or 7.50 (at most "
       "1000000)\n"},
      {"rules --payouts", nullptr},
      {"rules --name x", nullptr},
  };
  for (const auto& c : cases) {
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    if (c.err) EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(pool.read("POOL.QVS"), "name = Office\nbonus = seed\n");
  }
  pool.write("POOL.QVS", "name = Office\n\nbonus = sead\n");
  // Even --bonus none, which would replace the bad value, is refused: the file has to be readable
  // before it can be changed.
  for (const char* args : {"rules", "rules --bonus none"}) {
    const TBatchRun r = run_batch_in(pool.dir(), args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "quorvane-batch: POOL.QVS line 3: unknown bonus \"sead\"\n");
    EXPECT_EQ(pool.read("POOL.QVS"), "name = Office\n\nbonus = sead\n");
  }
}

}  // namespace
