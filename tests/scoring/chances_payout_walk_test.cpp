// The payout walk: expected winnings against the plain play-out of every
// outcome (exact at these sizes), on pools where groups leave, subtrees
// settle and leaves play; the same figures on any number of threads;
// exact past the plain play-out's reach; cancelling and progress.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_playout.h"
#include "scoring/chances_pools.h"

namespace {

struct TPayoutCase {
  const char* what;
  std::vector<int> payouts;
  int entries;
  int open;
  bool ahead;     // the key entered ahead of order
  double clones;  // ties across the paid places
  std::array<int, kRounds> points = {1, 2, 4, 8, 16, 32};
  TBonus bonus = TBonus::None;
};

TPoolRules payout_rules(const TPayoutCase& c) {
  TPoolRules rules;
  rules.fee_cents = 1000;
  rules.payouts = c.payouts;
  rules.points = c.points;
  rules.bonus = c.bonus;
  return rules;
}

TEST(ChancesPayoutWalk, ExpectedWinningsMatchThePlainPlayOut) {
  const TPayoutCase cases[] = {
      {"one paid place", {10000}, 14, 9, false, 0.3},
      {"three places", {5000, 3000, 2000}, 14, 9, false, 0.3},
      {"three places, ahead of order", {5000, 3000, 2000}, 20, 10, true, 0.3},
      {"many places, many ties", {3000, 2000, 1500, 1000, 1000, 800, 700}, 30, 8, false, 0.5},
      {"more places than entries", {4000, 3000, 2000, 500, 500}, 4, 7, false, 0},
      {"games worth nothing", {6000, 4000}, 40, 10, false, 0.1, {1, 0, 0, 4, 0, 8}},
      {"a bonus by the winner",
       {5000, 3000, 2000},
       40,
       11,
       true,
       0.1,
       {1, 2, 4, 8, 16, 32},
       TBonus::Seed},
      // Hundreds of entries: groups leave, subtrees settle, leaves play.
      {"150 entries, 13 open", {5000, 3000, 2000}, 150, 13, false, 0.05},
      {"150 entries, 12 open, ahead of order", {6000, 2500, 1500}, 150, 12, true, 0.05},
      {"150 entries, 13 open, one place", {10000}, 150, 13, true, 0.05},
      // Bonuses by the loser: credited as the walk learns the loser.
      {"seed-diff",
       {5000, 3000, 2000},
       150,
       13,
       false,
       0.05,
       {1, 2, 4, 8, 16, 32},
       TBonus::SeedDiff},
      {"relaxed-seed-diff, ahead of order",
       {6000, 4000},
       150,
       12,
       true,
       0.05,
       {1, 0, 4, 8, 16, 32},
       TBonus::RelaxedSeedDiff},
      {"upset-times, ahead of order",
       {5000, 3000, 2000},
       150,
       13,
       true,
       0.05,
       {3, 5, 7, 11, 13, 17},
       TBonus::UpsetTimes},
      {"upset-times, small",
       {7000, 3000},
       20,
       9,
       false,
       0.3,
       {1, 2, 4, 8, 16, 32},
       TBonus::UpsetTimes},
  };
  for (const TPayoutCase& c : cases) {
    std::mt19937 rng(611 + c.open * 7 + c.entries);
    const TKey key = c.ahead ? random_key_ahead_of_order(rng, c.open) : random_key(rng, c.open);
    const std::vector<TEntry> entries = random_entries(
        rng, key, {.entries = c.entries, .clones = c.clones, .one_pick = 0.05, .accuracy = 0.8});
    TChancesOptions options;
    options.rules = payout_rules(c);
    options.expected = true;
    options.places = false;
    options.rooting = false;
    const TPlayout want = play_out(key.picks, entries, options, kNoTieBreak);
    ASSERT_TRUE(want.exact) << c.what;
    std::vector<TChancesResult> runs;
    for (int threads : {1, 3}) {
      options.threads = threads;
      runs.push_back(compute_chances(key.picks, entries, options));
    }
    const TChancesResult& got = runs[0];
    ASSERT_TRUE(got.payouts && got.payouts_exact) << c.what;
    const double pot = 10.0 * static_cast<double>(entries.size());
    double coin = 0, seeded = 0;
    for (size_t e = 0; e < entries.size(); ++e) {
      const TEntryChances& g = got.entries[e];
      EXPECT_NEAR(g.expected, want.entries[e].expected_cents / 100.0, 1e-9 * pot)
          << c.what << ", entry " << e;
      EXPECT_NEAR(g.seeded_expected, want.entries[e].seeded_expected_cents / 100.0, 1e-9 * pot)
          << c.what << ", entry " << e;
      EXPECT_EQ(g.expected, runs[1].entries[e].expected) << c.what << ", entry " << e;
      EXPECT_EQ(g.seeded_expected, runs[1].entries[e].seeded_expected) << c.what;
      coin += g.expected;
      seeded += g.seeded_expected;
    }
    // Every outcome pays out the pot's share of the places there are.
    double paid = 0;
    for (size_t k = 0; k < c.payouts.size() && k < entries.size(); ++k)
      paid += pot * c.payouts[k] / 10000.0;
    EXPECT_NEAR(coin, paid, 1e-9 * pot) << c.what;
    EXPECT_NEAR(seeded, paid, 1e-9 * pot) << c.what;
  }
}

TEST(ChancesPayoutWalk, ExactPastThePlainPlayOut) {
  // 1000 entries at 20 open games: beyond the plain play-out, which would
  // sample; the walk pays out the whole pot in every outcome.
  std::mt19937 rng(77);
  const TKey key = random_key(rng, 20);
  const std::vector<TEntry> entries =
      random_entries(rng, key, {.entries = 1000, .clones = 0.1, .accuracy = 0.75});
  ASSERT_FALSE(playout_exact(20, entries.size()));
  TChancesOptions options;
  options.rules.fee_cents = 500;
  options.rules.payouts = {5000, 3000, 2000};
  options.expected = true;
  options.places = false;
  options.threads = 2;
  const TChancesResult r = compute_chances(key.picks, entries, options);
  ASSERT_TRUE(r.payouts && r.payouts_exact);
  EXPECT_EQ(r.payout_outcomes, std::uint64_t{1} << 20);
  double coin = 0, seeded = 0;
  int dropped = 0;
  for (const TEntryChances& e : r.entries) {
    coin += e.expected;
    seeded += e.seeded_expected;
    // Three entries ahead of its most already: never paid.
    int ahead = 0;
    for (const TEntryChances& other : r.entries) ahead += other.total > e.max_total;
    if (ahead < 3) continue;
    ++dropped;
    EXPECT_EQ(e.expected, 0);
    EXPECT_EQ(e.seeded_expected, 0);
  }
  EXPECT_GT(dropped, 0);
  EXPECT_NEAR(coin, 5000.0, 1e-6);
  EXPECT_NEAR(seeded, 5000.0, 1e-6);
}

TEST(ChancesPayoutWalk, CancelledWhileItPaysOutAndProgressToTheEnd) {
  std::mt19937 rng(2024);
  const TKey key = random_key(rng, 24);
  const std::vector<TEntry> entries =
      random_entries(rng, key, {.entries = 400, .clones = 0.2, .one_pick = 0.02});
  TChancesOptions options;
  options.rules.fee_cents = 500;
  options.rules.payouts = {5000, 3000, 2000};
  options.expected = true;
  options.places = false;
  options.rooting = false;
  options.threads = 2;
  std::atomic<bool> cancel{false};
  options.cancel = &cancel;
  double last = -1;
  options.progress = [&](double fraction, std::uint64_t) {
    EXPECT_GE(fraction, last);
    last = fraction;
    if (fraction > 0.5) cancel = true;  // in the payout walk
  };
  const TChancesResult r = compute_chances(key.picks, entries, options);
  EXPECT_TRUE(r.cancelled);
  EXPECT_GT(last, 0.5);
  for (const TEntryChances& e : r.entries) EXPECT_EQ(e.expected, 0);

  // Small enough to finish: the fraction climbs to 1, the outcomes of both
  // passes counted.
  const TKey small = random_key(rng, 10);
  const std::vector<TEntry> few = random_entries(rng, small, {.entries = 20});
  cancel = false;
  last = -1;
  std::uint64_t done = 0;
  options.progress = [&](double fraction, std::uint64_t outcomes) {
    EXPECT_GE(fraction, last);
    last = fraction;
    done = outcomes;
  };
  EXPECT_TRUE(compute_chances(small.picks, few, options).payouts);
  EXPECT_EQ(last, 1.0);
  EXPECT_EQ(done, std::uint64_t{2} << 10);
}

}  // namespace
