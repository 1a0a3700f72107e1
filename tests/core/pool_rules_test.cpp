// The pool's rules in its settings file: every key read, a bad line refused
// by its number, the rules written back with the other lines kept, and the
// bounds that tables sized by points rest on.
#include "core/pool_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool_settings.h"
#include "support/test_folder.h"

namespace {

TEST(PoolRules, EveryKeyIsRead) {
  const TPoolSettingsRead read = parse_pool_settings(
      "# Office pool\n"
      "name = Office Pool 2027\r\n"
      "regions = South, East, West, Midwest\n"
      "\n"
      "points = 1, 2,3,5,8 ,13   # ours\n"
      "bonus = upset-times\n"
      "tie-breaker = final-total\n"
      "fee = 7.5\n"
      "payouts = 50,33.34,16.66\n"
      "currency = \xE2\x82\xAC\n");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.settings.name, "Office Pool 2027");
  EXPECT_EQ(read.settings.regions, (std::vector<std::string>{"South", "East", "West", "Midwest"}));
  const TPoolRules& r = read.settings.rules;
  EXPECT_EQ(r.points, (std::array<int, kRounds>{1, 2, 3, 5, 8, 13}));
  EXPECT_EQ(r.bonus, TBonus::UpsetTimes);
  EXPECT_EQ(r.tie_breaker, TTieBreaker::FinalTotal);
  // Money is held in whole cents, so one digit after the point counts tens: 7.5 is 750.
  EXPECT_EQ(r.fee_cents, 750);
  // Shares are held in hundredths of a percent, and they must add up to 10000: 5000 + 3334 + 1666.
  EXPECT_EQ(r.payouts, (std::vector<int>{5000, 3334, 1666}));
  EXPECT_EQ(r.currency, "\xE2\x82\xAC");
  EXPECT_EQ(describe_rules(r),
            "Rules: points 1-2-3-5-8-13, bonus upset-times, tie-breaker final-total, fee "
            "\xE2\x82\xAC"
            "7.50, payouts 50/33.34/16.66");

  // No key, or no file: the defaults.
  EXPECT_TRUE(default_rules(parse_pool_settings("# nothing\n\nname = x\n").settings.rules));
  TestFolder pool;
  // A folder without the file is no error; a pool that never set rules plays by the defaults.
  const TPoolSettingsRead none = read_pool_settings(pool.dir());
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(default_rules(none.settings.rules));
  EXPECT_EQ(describe_rules(TPoolRules{}), "Rules: points 1-2-4-8-16-32");
}

// The table pairs a line with the whole message it must give. It covers both sides of the limits:
// 1000 points pass and 1001 do not, a fee of 1000000 passes and one cent more does not, and shares
// of 80 or 110 percent are refused.
TEST(PoolRules, ABadLineIsRefusedByItsNumber) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"bonus = sead", "POOL.QVS line 3: unknown bonus \"sead\""},
      {"bonus =", "POOL.QVS line 3: unknown bonus \"\""},
      {"bonus = Seed", "POOL.QVS line 3: unknown bonus \"Seed\""},
      {"tie-breaker = final", "POOL.QVS line 3: unknown tie-breaker \"final\""},
      {"ponts = 1,2,4,8,16,32", "POOL.QVS line 3: unknown key \"ponts\""},
      {"just words", "POOL.QVS line 3: \"just words\" is no \"key = value\" line"},
      {" = 5", "POOL.QVS line 3: \"= 5\" is no \"key = value\" line"},
      {"points = 1,2,4,8,16",
       "POOL.QVS line 3: points \"1,2,4,8,16\" are not six whole numbers from 0 to 1000"},
      {"points = 1,2,4,8,16,32,64",
       "POOL.QVS line 3: points \"1,2,4,8,16,32,64\" are not six whole numbers from 0 to 1000"},
      {"points = 1,2,4,8,16,1001",
       "POOL.QVS line 3: points \"1,2,4,8,16,1001\" are not six whole numbers from 0 to 1000"},
      {"points = 1,2,-4,8,16,32",
       "POOL.QVS line 3: points \"1,2,-4,8,16,32\" are not six whole numbers from 0 to 1000"},
      {"points = 1,2,4.5,8,16,32",
       "POOL.QVS line 3: points \"1,2,4.5,8,16,32\" are not six whole numbers from 0 to 1000"},
      {"points = 1,2,,8,16,32",
       "POOL.QVS line 3: points \"1,2,,8,16,32\" are not six whole numbers from 0 to 1000"},
      {"fee = 7.505",
       "POOL.QVS line 3: fee \"7.505\" is not an amount such as 10 or 7.50 (at most 1000000)"},
      {"fee = $10",
       "POOL.QVS line 3: fee \"$10\" is not an amount such as 10 or 7.50 (at most 1000000)"},
      {"fee = 10.",
       "POOL.QVS line 3: fee \"10.\" is not an amount such as 10 or 7.50 (at most 1000000)"},
      {"fee = 1000000.01",
       "POOL.QVS line 3: fee \"1000000.01\" is not an amount such as 10 or 7.50 (at most "
       "1000000)"},
      {"fee = 99999999999999999999999",
       "POOL.QVS line 3: fee \"99999999999999999999999\" is not an amount such as 10 or 7.50 (at "
       "most 1000000)"},
      {"payouts = 50,30",
       "POOL.QVS line 3: payouts \"50,30\" are not percents of the pot (such as 50,30,20) that "
       "add up to 100"},
      {"payouts = 60,30,20",
       "POOL.QVS line 3: payouts \"60,30,20\" are not percents of the pot (such as 50,30,20) "
       "that add up to 100"},
      {"payouts =",
       "POOL.QVS line 3: payouts \"\" are not percents of the pot (such as 50,30,20) that add up "
       "to 100"},
      {"payouts = 50,,50",
       "POOL.QVS line 3: payouts \"50,,50\" are not percents of the pot (such as 50,30,20) that "
       "add up to 100"},
      {"currency = \x01",
       "POOL.QVS line 3: currency \"\x01\" is not a sign of at most 15 bytes without control "
       "characters"},
      {"currency = 0123456789abcdef",
       "POOL.QVS line 3: currency \"0123456789abcdef\" is not a sign of at most 15 bytes without "
       "control characters"},
  };
  for (const auto& c : cases) {
    // Two lines before it make the tested line number 3. The good bonus = seed after it shows that
    // a refusal drops the whole file: had that line been taken, the rules would no longer be the
    // defaults.
    const TPoolSettingsRead read = parse_pool_settings(
        std::string("# rules\npoints = 1,2,4,8,16,32\n") + c.line + "\nbonus = seed\n");
    EXPECT_EQ(read.error, c.error) << c.line;
    // Nothing of a refused file is taken.
    EXPECT_TRUE(default_rules(read.settings.rules)) << c.line;
  }
  // The good forms of the same keys.
  for (const char* line :
       {"payouts = 100", "payouts = 0,100", "fee = 0", "fee = 1000000", "points = 0,0,0,0,0,1000",
        "currency =", "name =", "tie-breaker = none", "bonus = relaxed-seed-diff"})
    EXPECT_TRUE(parse_pool_settings(std::string("\n\n") + line + "\n").ok()) << line;
}

// The file starts with two bonus lines and without most rule keys, so one write has to replace,
// remove and add lines.
TEST(PoolRules, RulesAreWrittenWithTheOtherLinesKept) {
  TestFolder pool;
  pool.write("POOL.QVS",
             "# Office pool\r\n"
             "name = Office Pool 2027\r\n"
             "bonus = seed   # for now\r\n"
             "regions = A, B, C, D\r\n"
             "bonus = seed-times\r\n");
  TPoolRules rules;
  rules.points = {10, 20, 40, 80, 160, 320};
  rules.bonus = TBonus::SeedDiff;
  rules.fee_cents = 1050;
  rules.payouts = {7000, 3000};
  rules.currency = "CHF";
  ASSERT_TRUE(write_pool_rules(pool.dir(), rules));
  // The first bonus line is rewritten where it stands, with its \r\n but without its comment, and
  // the second is dropped. Keys the file lacked follow at the end in the order of
  // pool_rules_lines, ended by \n. Amounts go back to text: 1050 cents to 10.50, a share of 7000
  // to 70.
  EXPECT_EQ(pool.read("POOL.QVS"),
            "# Office pool\r\n"
            "name = Office Pool 2027\r\n"
            "bonus = seed-diff\r\n"
            "regions = A, B, C, D\r\n"
            "points = 10,20,40,80,160,320\n"
            "tie-breaker = none\n"
            "fee = 10.50\n"
            "payouts = 70,30\n"
            "currency = CHF\n");
  const TPoolSettingsRead back = read_pool_settings(pool.dir());
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.settings.rules, rules);
  EXPECT_EQ(back.settings.name, "Office Pool 2027");
  EXPECT_EQ(read_pool_regions(pool.dir()), (std::vector<std::string>{"A", "B", "C", "D"}));

  // The region names' write keeps the rules.
  ASSERT_TRUE(write_pool_regions(pool.dir(), {"S", "E", "W", "M"}));
  EXPECT_EQ(read_pool_settings(pool.dir()).settings.rules, rules);
  // Unlike describe_rules, this writes the defaults too. A whole amount has no decimals: 0 and not
  // 0.00.
  EXPECT_EQ(pool_rules_lines(TPoolRules{}),
            "points = 1,2,4,8,16,32\nbonus = none\ntie-breaker = none\nfee = 0\n"
            "payouts = 100\ncurrency = $\n");
}

TEST(PoolRules, AFileTooLongToBeOneIsNeitherReadNorCut) {
  TestFolder pool;
  // 2 << 20 is 2097152, so the comment line alone is 2 MiB. The text before it is valid, so the
  // length is what gets the file refused.
  const std::string big = "name = x\n" + std::string(2 << 20, '#') + "\n";
  pool.write("POOL.QVS", big);
  const TPoolSettingsRead read = read_pool_settings(pool.dir());
  EXPECT_EQ(read.error, pool.dir() + "/POOL.QVS cannot be read.");
  // A writer keeps the other lines by reading them first. When that read fails it must stop, or
  // the rewrite would lose them.
  EXPECT_FALSE(write_pool_rules(pool.dir(), TPoolRules{}));
  EXPECT_FALSE(write_pool_regions(pool.dir(), {"S", "E", "W", "M"}));
  EXPECT_EQ(pool.read("POOL.QVS"), big);
}

TEST(PoolRules, BoundsComeFromTheRules) {
  TPoolRules rules;
  EXPECT_EQ(largest_game_points(rules), 32);
  // With the default points each round is worth 32 in all (32 x 1, 16 x 2, down to 1 x 32), and 6
  // x 32 = 192.
  EXPECT_EQ(largest_total(rules), 192);
  rules.bonus = TBonus::Seed;
  // Rounds count from 0. Round 0 gives 1 point, and the highest seed, 16, adds 16.
  EXPECT_EQ(largest_game_points(rules, 0), 17);
  // Each of the 63 games can add a seed of up to 16: 192 + 1008 = 1200.
  EXPECT_EQ(largest_total(rules), 192 + 63 * 16);
  rules.points = {1000, 1000, 1000, 1000, 1000, 1000};
  rules.bonus = TBonus::SeedTimes;
  EXPECT_EQ(largest_game_points(rules), 16000);
  EXPECT_EQ(largest_total(rules), 63 * 16000);
  rules.bonus = TBonus::UpsetTimes;
  // The largest ratio is a 16 beating a 1: 1000 x 16 / 1.
  EXPECT_EQ(largest_game_points(rules), 16000);
  rules.bonus = TBonus::RelaxedSeedDiff;
  // The largest difference of seeds is 16 - 1 = 15, added to 1000.
  EXPECT_EQ(largest_game_points(rules), 1015);
}

// The upset pays 1 point in round 1, to which the bonus applies seeds 12 and 5: 1 + 12 = 13, 1 + 7
// = 8, 1 x 12 = 12, and for UpsetTimes 1 x 12 / 5 = 2.4, rounded up to 3.
TEST(PoolRules, ThePreviewScoresOneUpset) {
  const struct {
    TBonus bonus;
    const char* text;
  } cases[] = {
      {TBonus::None, "a correct 12-over-5 upset in round 1 scores 1"},
      {TBonus::Seed, "a correct 12-over-5 upset in round 1 scores 13"},
      {TBonus::SeedDiff, "a correct 12-over-5 upset in round 1 scores 8"},
      {TBonus::RelaxedSeedDiff, "a correct 12-over-5 upset in round 1 scores 8"},
      {TBonus::SeedTimes, "a correct 12-over-5 upset in round 1 scores 12"},
      {TBonus::UpsetTimes, "a correct 12-over-5 upset in round 1 scores 3"},
  };
  for (const auto& c : cases) {
    TPoolRules rules;
    rules.bonus = c.bonus;
    EXPECT_EQ(rules_preview(rules), c.text);
  }
  TPoolRules tens;
  // Ten points show that rounding comes last: 10 x 12 / 5 = 24, while rounding 2.4 up first would
  // give 30.
  tens.points = {10, 20, 40, 80, 160, 320};
  tens.bonus = TBonus::UpsetTimes;
  EXPECT_EQ(rules_preview(tens), "a correct 12-over-5 upset in round 1 scores 24");
}

}  // namespace
