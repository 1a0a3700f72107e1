// The least lead of one entry over another, held against playing out every
// outcome: above 0 exactly when it finishes ahead in all of them, at least 0
// exactly when it is never behind; also for keys entered ahead of order.
#include "scoring/always_ahead.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/pool_rules.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_reference.h"

namespace {

TEST(LeastLead, AgreesWithEveryOutcomePlayedOut) {
  std::mt19937 rng(7);
  const TPoolRules rules;
  int ahead = 0, never_behind = 0, pairs = 0;
  for (int round = 0; round < 24; ++round) {
    const int open = 4 + round % 6;
    const TKey key = round % 3 == 2 ? random_key_ahead_of_order(rng, open) : random_key(rng, open);
    TPoolMix mix;
    mix.entries = 6;
    mix.clones = 0.3;
    mix.holes = 0.05;
    mix.accuracy = 0.8;
    const std::vector<TEntry> entries = random_entries(rng, key, mix);
    for (std::size_t a = 0; a < entries.size(); ++a) {
      for (std::size_t b = 0; b < entries.size(); ++b) {
        if (a == b) continue;
        const TEntry pair[2] = {entries[a], entries[b]};
        bool always = true, never = true;
        for (std::uint64_t o = 0; o < (std::uint64_t{1} << open); ++o) {
          const std::vector<int> places = reference_places(key.picks, pair, o);
          always &= places[1] == 2;  // b behind a
          never &= places[0] == 1;   // a not behind b
        }
        const int lead = least_lead(key.picks, pair[0].picks, pair[1].picks, rules.points);
        EXPECT_EQ(lead > 0, always) << round << " " << a << " " << b;
        EXPECT_EQ(lead >= 0, never) << round << " " << a << " " << b;
        ahead += always;
        never_behind += never;
        ++pairs;
      }
    }
  }
  // Both answers came up often enough to count.
  EXPECT_GT(ahead, 20);
  EXPECT_LT(ahead, pairs - 20);
  EXPECT_GT(never_behind, ahead);
}

}  // namespace
