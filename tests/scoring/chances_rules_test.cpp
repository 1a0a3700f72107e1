// The chances engine under a pool's points and a bonus by the winner's seed:
// every figure against a plain rescoring of every outcome under the same rules (keys entered ahead
// of order too), places both by playing out every outcome and by the search, sampled estimates
// within the margin; and which rules it counts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_reference.h"

namespace {

struct TPointsCase {
  const char* what;
  std::array<int, kRounds> points;
  TBonus bonus = TBonus::None;
};

// Points that tie often, a round worth nothing, points with a common factor
// (played out divided by it), games worth more than a byte holds (the
// sampling's rows widen, the place search drops its needs), and totals too
// wide for the sweep's bins (places by the search alone).
const TPointsCase kPointsCases[] = {
    {"one a game", {1, 1, 1, 1, 1, 1}},
    {"nothing counts", {0, 0, 0, 0, 0, 0}},
    {"a round worth nothing", {1, 0, 4, 8, 16, 32}},
    {"odd points", {3, 5, 7, 11, 13, 17}},
    {"ten times the usual", {10, 20, 40, 80, 160, 320}},
    {"a final past a byte", {3, 5, 7, 11, 13, 170}},
    {"totals past the sweep", {101, 200, 300, 400, 500, 600}},
    {"a heavy final", {1, 2, 3, 5, 8, 1000}},
    // Bonuses by the winner's seed: points by the team picked.
    {"seed", {1, 2, 4, 8, 16, 32}, TBonus::Seed},
    {"seed, a round worth nothing", {0, 2, 4, 0, 16, 32}, TBonus::Seed},
    {"seed alone", {0, 0, 0, 0, 0, 0}, TBonus::Seed},
    {"seed-times", {1, 2, 4, 8, 16, 32}, TBonus::SeedTimes},
    {"seed-times, wide", {3, 5, 7, 11, 13, 170}, TBonus::SeedTimes},
};

TEST(ChancesRules, MatchesAPlainRescoringOfEveryOutcomeUnderThePoints) {
  for (const TPointsCase& c : kPointsCases) {
    TPoolRules rules;
    rules.points = c.points;
    rules.bonus = c.bonus;
    ASSERT_TRUE(chances_count_rules(rules)) << c.what;
    for (bool ahead : {false, true}) {
      const std::string what = std::string(c.what) + (ahead ? ", ahead of order" : "");
      std::mt19937 rng(977 + c.points[5] + 31 * static_cast<unsigned>(c.bonus) + (ahead ? 1 : 0));
      const int open = ahead ? 9 : 10;
      const TKey key = ahead ? random_key_ahead_of_order(rng, open) : random_key(rng, open);
      const std::vector<TEntry> entries =
          random_entries(rng, key, {.entries = 24, .clones = 0.2, .one_pick = 0.1, .holes = 0.1});
      const TChancesResult want = reference_chances(key.picks, entries, rules);
      TChancesOptions options;
      options.threads = 2;
      options.rules = rules;
      for (bool search : {false, true}) {
        options.force_place_search = search;
        expect_same(compute_chances(key.picks, entries, options), want, 1e-9,
                    what + (search ? ", places by search" : ""));
      }
      options.force_sampling = true;
      options.samples = 20000;
      const TChancesResult estimate = compute_chances(key.picks, entries, options);
      expect_within_margin(estimate, want, what);
    }
  }
}

TEST(ChancesRules, CountsPointsWithinItsTotalsAndBonusesByTheWinner) {
  struct TCase {
    std::array<int, kRounds> points;
    TBonus bonus;
    bool counted;
  };
  const TCase cases[] = {
      {{1, 2, 4, 8, 16, 32}, TBonus::None, true},
      {{0, 0, 0, 0, 0, 0}, TBonus::None, true},
      {{250, 250, 250, 250, 250, 250}, TBonus::None, true},   // 15750
      {{254, 254, 254, 254, 254, 254}, TBonus::None, false},  // 16002
      {{1000, 1000, 1000, 1000, 1000, 1000}, TBonus::None, false},
      {{1, 2, 4, 8, 16, 32}, TBonus::Seed, true},
      {{1, 2, 4, 8, 16, 32}, TBonus::SeedTimes, true},
      {{16, 16, 16, 16, 16, 16}, TBonus::SeedTimes, false},  // 16128
      {{1, 2, 4, 8, 16, 32}, TBonus::SeedDiff, true},
      {{1, 2, 4, 8, 16, 32}, TBonus::RelaxedSeedDiff, true},
      {{1, 2, 4, 8, 16, 32}, TBonus::UpsetTimes, true},
  };
  for (const TCase& c : cases) {
    TPoolRules rules;
    rules.points = c.points;
    rules.bonus = c.bonus;
    EXPECT_EQ(chances_count_rules(rules), c.counted) << describe_rules(rules);
  }
}

}  // namespace
