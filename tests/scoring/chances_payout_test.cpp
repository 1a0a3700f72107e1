// The plain play-out: expected winnings against a rescoring and ranking of
// every outcome as the standings rank them (ties across a paid place, the
// tie-breaker once the key holds the final's total, seeded weights), and the
// chances under a bonus by the loser against the reference enumerator.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_reference.h"
#include "scoring/chances_tree.h"
#include "scoring/pool_ranking.h"

namespace {

struct TExpected {
  std::vector<double> coin, seeded;  // in currency units
};

// Every outcome of the open games played into the key, every entry scored
// and ranked as the standings do, its payout weighed by the outcome's odds.
TExpected brute_expected(const TKey& key, const std::vector<TEntry>& entries,
                         const TPoolRules& rules, int real_total) {
  std::vector<std::pair<int, int>> open;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (key.picks[r][j] < 0) open.push_back({r, j});
  TExpected out{std::vector<double>(entries.size()), std::vector<double>(entries.size())};
  const std::uint64_t outcomes = std::uint64_t{1} << open.size();
  for (std::uint64_t o = 0; o < outcomes; ++o) {
    TKey full = key;
    double weight = 1;
    for (size_t k = 0; k < open.size(); ++k) {
      const auto [r, j] = open[k];
      const int a = r == 0 ? 2 * j : full.picks[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : full.picks[r - 1][2 * j + 1];
      const int w = o >> k & 1 ? b : a;
      full.picks[r][j] = static_cast<int16>(w);
      weight *= chances_detail::seeded_win(w, w == a ? b : a);
    }
    std::vector<TPoolEntry> ranked(entries.size());
    for (size_t e = 0; e < entries.size(); ++e) {
      ranked[e].file_name = "E" + std::to_string(1000 + e);
      ranked[e].entry = entries[e];
    }
    score_and_rank(ranked, rules, full.picks, real_total);
    for (const TPoolEntry& p : ranked) {
      const size_t e = std::stoul(p.file_name.substr(1)) - 1000;
      out.coin[e] += p.payout_cents / 100.0 / static_cast<double>(outcomes);
      out.seeded[e] += p.payout_cents / 100.0 * weight;
    }
  }
  return out;
}

TEST(ChancesPayout, ExpectedWinningsAreTheMeanPayoutOfEveryOutcome) {
  struct TCase {
    const char* what;
    TBonus bonus;
    TTieBreaker tie_breaker;
    std::vector<int> payouts;
  };
  // Clones tie across the paid places; under the tie-breaker the final is
  // decided with its total while games below it are open.
  const TCase cases[] = {
      {"winner takes all", TBonus::None, TTieBreaker::None, {10000}},
      {"three places", TBonus::None, TTieBreaker::None, {5000, 3000, 2000}},
      {"odd shares", TBonus::Seed, TTieBreaker::None, {3333, 3333, 3334}},
      {"tie-breaker", TBonus::None, TTieBreaker::FinalTotal, {6000, 4000}},
      {"upset-times", TBonus::UpsetTimes, TTieBreaker::None, {5000, 3000, 2000}},
      {"seed-diff, tie-breaker", TBonus::SeedDiff, TTieBreaker::FinalTotal, {7000, 3000}},
  };
  for (const TCase& c : cases) {
    TPoolRules rules;
    rules.bonus = c.bonus;
    rules.tie_breaker = c.tie_breaker;
    rules.fee_cents = 750;
    rules.payouts = c.payouts;
    const bool breaks = c.tie_breaker == TTieBreaker::FinalTotal;
    std::mt19937 rng(41 + static_cast<unsigned>(c.bonus) +
                     7 * static_cast<unsigned>(c.payouts.size()));
    const TKey key = breaks ? random_key_ahead_of_order(rng, 9) : random_key(rng, 9);
    std::vector<TEntry> entries =
        random_entries(rng, key, {.entries = 14, .clones = 0.3, .one_pick = 0.1, .holes = 0.05});
    int real_total = kNoTieBreak;
    if (breaks) {
      ASSERT_GE(key.picks[kRounds - 1][0], 0) << c.what;
      real_total = 150;
      for (size_t e = 0; e < entries.size(); ++e)
        entries[e].tie_break = e % 5 == 4 ? kNoTieBreak : 140 + static_cast<int>(e % 3) * 5;
    }
    const TExpected want = brute_expected(key, entries, rules, real_total);
    TChancesOptions options;
    options.rules = rules;
    options.expected = true;
    options.real_total = real_total;
    std::vector<TChancesResult> runs;
    for (int threads : {1, 3}) {
      options.threads = threads;
      runs.push_back(compute_chances(key.picks, entries, options));
    }
    const TChancesResult& got = runs[0];
    ASSERT_TRUE(got.payouts && got.payouts_exact) << c.what;
    double paid = 0;
    for (size_t e = 0; e < entries.size(); ++e) {
      EXPECT_NEAR(got.entries[e].expected, want.coin[e], 1e-9) << c.what << ", entry " << e;
      EXPECT_NEAR(got.entries[e].seeded_expected, want.seeded[e], 1e-9)
          << c.what << ", entry " << e;
      // The same figures whatever the threads.
      EXPECT_EQ(got.entries[e].expected, runs[1].entries[e].expected) << c.what;
      EXPECT_EQ(got.entries[e].seeded_expected, runs[1].entries[e].seeded_expected) << c.what;
      paid += got.entries[e].seeded_expected;
    }
    // Every outcome pays out the whole pot.
    EXPECT_NEAR(paid, 7.50 * static_cast<double>(entries.size()), 1e-9) << c.what;

    // Sampled: near the exact mean.
    options.force_sampling = true;
    options.samples = 40000;
    const TChancesResult sampled = compute_chances(key.picks, entries, options);
    ASSERT_TRUE(sampled.payouts && !sampled.payouts_exact) << c.what;
    EXPECT_EQ(sampled.payout_outcomes, 40000u) << c.what;
    const double pot = 7.50 * static_cast<double>(entries.size());
    for (size_t e = 0; e < entries.size(); ++e) {
      EXPECT_NEAR(sampled.entries[e].expected, want.coin[e], 0.02 * pot) << c.what;
      EXPECT_NEAR(sampled.entries[e].seeded_expected, want.seeded[e], 0.02 * pot) << c.what;
    }
  }
}

TEST(ChancesPayout, NoFeeNoExpectedWinnings) {
  std::mt19937 rng(5);
  const TKey key = random_key(rng, 6);
  const std::vector<TEntry> entries = random_entries(rng, key, {.entries = 6});
  TChancesOptions options;
  options.expected = true;
  options.rules.payouts = {10000};  // and no fee
  const TChancesResult r = compute_chances(key.picks, entries, options);
  EXPECT_FALSE(r.payouts);
  for (const TEntryChances& e : r.entries) EXPECT_EQ(e.expected, 0);
}

TEST(ChancesPayout, LoserBonusesMatchAPlainRescoringOfEveryOutcome) {
  for (TBonus bonus : {TBonus::SeedDiff, TBonus::RelaxedSeedDiff, TBonus::UpsetTimes}) {
    TPoolRules rules;
    rules.bonus = bonus;
    ASSERT_TRUE(chances_count_rules(rules));
    for (bool ahead : {false, true}) {
      const std::string what = std::string(bonus_name(bonus)) + (ahead ? ", ahead of order" : "");
      std::mt19937 rng(313 + 17 * static_cast<unsigned>(bonus) + (ahead ? 1 : 0));
      const TKey key = ahead ? random_key_ahead_of_order(rng, 10) : random_key(rng, 10);
      const std::vector<TEntry> entries =
          random_entries(rng, key, {.entries = 20, .clones = 0.2, .one_pick = 0.1, .holes = 0.1});
      const TChancesResult want = reference_chances(key.picks, entries, rules);
      TChancesOptions options;
      options.threads = 2;
      options.rules = rules;
      expect_same(compute_chances(key.picks, entries, options), want, 1e-9, what);

      options.force_sampling = true;
      options.samples = 20000;
      const TChancesResult estimate = compute_chances(key.picks, entries, options);
      EXPECT_FALSE(estimate.exact);
      EXPECT_EQ(estimate.outcomes, 20000u);
      expect_within_margin(estimate, want, what);
    }
  }
}

TEST(ChancesPayout, LoserBonusesOnLargerPoolsMatchAPlainRescoring) {
  // Hundreds of entries: the walk lays groups out anew, settles subtrees,
  // and plays out leaves of five games whose bonuses come from the game
  // above; the search for places prunes and takes out settled groups; some
  // games worth nothing, so that many totals tie.
  struct TCase {
    TBonus bonus;
    std::array<int, kRounds> points;
    int open;
    bool ahead;
  };
  const TCase cases[] = {
      {TBonus::SeedDiff, {1, 2, 4, 8, 16, 32}, 13, false},
      {TBonus::SeedDiff, {2, 3, 5, 8, 13, 21}, 12, true},
      {TBonus::RelaxedSeedDiff, {1, 0, 4, 8, 16, 32}, 12, true},
      {TBonus::UpsetTimes, {3, 5, 7, 11, 13, 17}, 13, true},
  };
  for (const TCase& c : cases) {
    TPoolRules rules;
    rules.bonus = c.bonus;
    rules.points = c.points;
    const std::string what = std::string(bonus_name(c.bonus)) + (c.ahead ? ", ahead of order" : "");
    std::mt19937 rng(2027 + static_cast<unsigned>(c.bonus));
    const TKey key = c.ahead ? random_key_ahead_of_order(rng, c.open) : random_key(rng, c.open);
    const std::vector<TEntry> entries =
        random_entries(rng, key, {.entries = 150, .clones = 0.05, .accuracy = 0.8});
    TChancesOptions options;
    options.threads = 3;
    options.rules = rules;
    expect_same(compute_chances(key.picks, entries, options),
                reference_chances(key.picks, entries, rules), 1e-9, what);
  }
}

}  // namespace
