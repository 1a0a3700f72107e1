// The rooting guide against the analysis run again with a next game's winner
// written into the key, each way: on small pools by the plain search of
// every outcome, on larger ones (where the walk counts whole subtrees at
// once) by the engine itself; keys entered ahead of order too. Sampled
// guides within the margin; the same figures on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_reference.h"

namespace {

// The open games whose two teams the key knows, read from the key alone.
std::vector<TNextGame> next_games_of(const TKey& key) {
  // Rounds are scanned first to last, slots in order, so the list comes out by rising game number.
  // The engine's next_games is compared with it index by index, which makes this order part of the
  // check.
  std::vector<TNextGame> out;
  int game = 0;
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j, ++game) {
      // A decided game is skipped even when its feeders are still open, as can happen in a key
      // entered ahead of order.
      if (key.picks[r][j] >= 0) continue;
      // First-round game j is between teams 2j and 2j + 1; a later game takes the winners of slots
      // 2j and 2j + 1 one round down. Slot 1 of the second round, for example, is fed by
      // first-round slots 2 and 3.
      const int a = r == 0 ? 2 * j : key.picks[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : key.picks[r - 1][2 * j + 1];
      // An undecided feeder reads as -1, so one missing team is enough to leave the game out.
      if (a >= 0 && b >= 0) out.push_back({game, a, b});
    }
  }
  return out;
}

// Turns the running game number back into round and slot by taking off whole rounds. With 32
// first-round games, game 33 leaves 1 in the second round and lands in picks[1][1]. The number
// must be that of a real game, or the loop runs on past the last round.
void set_winner(TKey& key, int game, int team) {
  int r = 0;
  while (game >= games_in_round(r)) game -= games_in_round(r++);
  key.picks[r][game] = static_cast<int16>(team);
}

enum class TCheck { kPlainSearch, kEngine };

// Bit for bit, doubles included.
bool same_bits(const std::vector<TRootingChance>& a, const std::vector<TRootingChance>& b) {
  // Comparing bytes is stricter than ==: 0.0 and -0.0 differ here. The sizes come first because
  // memcmp reads a.size() elements from both, and empty vectors skip it since their data() may be
  // null.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TRootingChance)) == 0);
}

// Every figure of the guide equals the chance alone or tied of the run with
// the winner fixed; entries that cannot finish first have no guide.
void expect_guide_of_fixed_keys(const TKey& key, const std::vector<TEntry>& entries, TCheck check,
                                const std::string& what, const TPoolRules& rules = {}) {
  TChancesOptions options;
  options.threads = 3;
  // No place is compared here, so places are not asked for. The same options serve the kEngine
  // runs below, which keeps both sides under the same rules.
  options.places = false;
  options.rules = rules;
  const TChancesResult got = compute_chances(key.picks, entries, options);
  const std::vector<TNextGame> next = next_games_of(key);
  // Stops the helper on a mismatch, since the loops below index next_games and each rooting list
  // by k.
  ASSERT_EQ(got.next_games.size(), next.size()) << what;
  for (size_t k = 0; k < next.size(); ++k) {
    EXPECT_EQ(got.next_games[k].game, next[k].game) << what;
    EXPECT_EQ(got.next_games[k].team_a, next[k].team_a) << what;
    EXPECT_EQ(got.next_games[k].team_b, next[k].team_b) << what;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const TEntryChances& e = got.entries[i];
    EXPECT_EQ(e.rooting.size(), e.won_alone + e.tied_first > 0 ? next.size() : 0)
        << what << ", entry " << i;
  }
  for (size_t k = 0; k < next.size(); ++k) {
    for (int side = 0; side < 2; ++side) {
      // A fresh copy for each side: just this one game is decided and the other open games stay
      // open. A pool with 7 open games is thus compared with runs over 2^6 = 64 outcomes.
      TKey fixed = key;
      set_winner(fixed, next[k].game, side ? next[k].team_b : next[k].team_a);
      const TChancesResult want = check == TCheck::kPlainSearch
                                      ? reference_chances(fixed.picks, entries, rules)
                                      : compute_chances(fixed.picks, entries, options);
      for (size_t i = 0; i < entries.size(); ++i) {
        const TEntryChances& e = got.entries[i];
        const TEntryChances& w = want.entries[i];
        // Such an entry has no rooting[k] to read; the loop above has already checked that the
        // list is empty only where it should be.
        if (e.rooting.empty()) continue;
        const std::string where = what + ", game " + std::to_string(next[k].game + 1) +
                                  (side ? " B" : " A") + ", entry " + std::to_string(i);
        const TRootingChance& r = e.rooting[k];
        EXPECT_NEAR(side ? r.chance_if_b : r.chance_if_a, w.chance + w.tie_chance, 1e-9) << where;
        EXPECT_NEAR(side ? r.seeded_if_b : r.seeded_if_a, w.seeded_chance + w.seeded_tie_chance,
                    1e-9)
            << where;
      }
    }
  }
}

struct TGuideCase {
  const char* what;
  int open;
  bool ahead;
  TPoolMix mix;
};

TEST(ChancesRooting, EqualsThePlainSearchWithTheWinnerFixedInTheKey) {
  const TGuideCase cases[] = {
      {"the final only", 1, false, {.entries = 6, .clones = 0.3}},
      {"a mixed pool", 7, false, {.entries = 14, .clones = 0.3, .one_pick = 0.1, .empty = 0.1}},
      {"many ties", 9, false, {.entries = 12, .clones = 0.4, .accuracy = 1.0}},
      {"eleven open", 11, false, {.entries = 20, .clones = 0.2, .holes = 0.2}},
      {"ahead of order", 8, true, {.entries = 14, .clones = 0.3}},
      {"ahead of order, more open", 11, true, {.entries = 20, .clones = 0.2, .one_pick = 0.1}},
  };
  for (const TGuideCase& c : cases) {
    for (unsigned seed = 1; seed <= 2; ++seed) {
      // The open count is mixed in so that cases of different sizes draw different streams: seed 2
      // with 7 open games gives 15845. The key and then the entries come from the same generator,
      // so swapping the two draws would change every pool.
      std::mt19937 rng(seed * 7919 + static_cast<unsigned>(c.open));
      const TKey key = c.ahead ? random_key_ahead_of_order(rng, c.open) : random_key(rng, c.open);
      const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
      expect_guide_of_fixed_keys(key, entries, TCheck::kPlainSearch,
                                 std::string(c.what) + ", seed " + std::to_string(seed));
    }
  }
}

TEST(ChancesRooting, UnderOtherPointsAndABonusToo) {
  TPoolRules odd;
  odd.points = {3, 5, 7, 11, 13, 170};
  TPoolRules seed_times;
  seed_times.bonus = TBonus::SeedTimes;
  TPoolRules seed_diff;
  seed_diff.bonus = TBonus::SeedDiff;
  TPoolRules upset_times;
  upset_times.bonus = TBonus::UpsetTimes;
  upset_times.points = {1, 0, 4, 8, 16, 32};
  for (const TPoolRules& rules : {odd, seed_times, seed_diff, upset_times}) {
    for (bool ahead : {false, true}) {
      // Seeded afresh for each rule set, so all four score the same two pools, one in order and
      // one ahead of it.
      std::mt19937 rng(ahead ? 31 : 37);
      const TKey key = ahead ? random_key_ahead_of_order(rng, 9) : random_key(rng, 10);
      const std::vector<TEntry> entries =
          random_entries(rng, key, {.entries = 18, .clones = 0.2, .one_pick = 0.1});
      expect_guide_of_fixed_keys(key, entries, TCheck::kPlainSearch,
                                 describe_rules(rules) + (ahead ? ", ahead of order" : ""), rules);
    }
  }
}

TEST(ChancesRooting, EqualsTheEngineWithTheWinnerFixedOnLargerPools) {
  // Hundreds of entries: the walk leaves groups behind and counts subtrees
  // whose next games are still open in one step.
  const TGuideCase cases[] = {
      {"rounds open from the final", 15, false, {.entries = 300, .clones = 0.05, .accuracy = 0.9}},
      {"random open games", 14, false, {.entries = 200, .clones = 0.05, .accuracy = 0.8}},
      {"ahead of order", 15, true, {.entries = 250, .clones = 0.05, .accuracy = 0.9}},
  };
  for (const TGuideCase& c : cases) {
    std::mt19937 rng(4242 + static_cast<unsigned>(c.open));
    TKey key = c.ahead ? random_key_ahead_of_order(rng, c.open) : random_key(rng, c.open);
    // Picks out the first case by the start of its label ("random" differs at the second letter),
    // so rewording a label can change which pool is tested.
    if (c.what[0] == 'r' && c.what[1] == 'o') {
      key = random_key(rng, 0);
      int open = c.open;
      // Opening games from the final backwards leaves no decided game above an open one. The 15
      // here are exactly the last four rounds, 1 + 2 + 4 + 8, so the next games are the eight of
      // the third round.
      for (int r = kRounds - 1; r >= 0 && open > 0; --r) {
        const int games = std::min(open, games_in_round(r));
        for (int j = 0; j < games; ++j) key.picks[r][j] = -1;
        open -= games;
      }
    }
    const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
    expect_guide_of_fixed_keys(key, entries, TCheck::kEngine, c.what);
  }
}

TEST(ChancesRooting, SampledGuideIsWithinTheMarginAndTheSameOnAnyThreads) {
  std::mt19937 rng(9090);
  const TKey key = random_key_ahead_of_order(rng, 12);
  const std::vector<TEntry> entries =
      random_entries(rng, key, {.entries = 40, .clones = 0.2, .accuracy = 0.8});
  // With 12 open games there are only 4096 outcomes, and the default options give the exact
  // figures the estimates are held against.
  const TChancesResult exact = compute_chances(key.picks, entries);
  TChancesOptions options;
  options.force_sampling = true;
  options.samples = 40000;
  options.threads = 1;
  const TChancesResult one = compute_chances(key.picks, entries, options);
  options.threads = 4;
  const TChancesResult four = compute_chances(key.picks, entries, options);
  ASSERT_EQ(one.next_games.size(), exact.next_games.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const TEntryChances& x = exact.entries[i];
    const TEntryChances& e = one.entries[i];
    ASSERT_EQ(e.rooting.size(), four.entries[i].rooting.size());
    EXPECT_TRUE(same_bits(e.rooting, four.entries[i].rooting)) << "entry " << i;
    // An entry never drawn first has no guide; one drawn first can finish first.
    if (e.rooting.empty()) continue;
    ASSERT_EQ(x.rooting.size(), e.rooting.size()) << "entry " << i;
    for (size_t k = 0; k < e.rooting.size(); ++k) {
      const TNextGame& g = exact.next_games[k];
      // Four standard errors of a share of the draws with that winner.
      const double a = static_cast<double>(options.samples) / 2;
      // In the seeded figures a team wins in proportion to its opponent's seed: seed 1 beats seed
      // 16 with chance 16/17, leaving about 2353 draws for the upset. The cast keeps the division
      // in doubles.
      const double pa =
          static_cast<double>(team_seed(g.team_b)) / (team_seed(g.team_a) + team_seed(g.team_b));
      // In percentage points. 0.25 is the largest p(1 - p) can be, so the bound holds for any
      // share: about 1.41 points for 20000 draws and 4.12 for 2353, wider where a winner is seldom
      // drawn.
      auto margin = [](double draws) { return 100.0 * 4 * std::sqrt(0.25 / draws); };
      const std::string where = "entry " + std::to_string(i) + ", game " + std::to_string(g.game);
      EXPECT_NEAR(e.rooting[k].chance_if_a, x.rooting[k].chance_if_a, margin(a)) << where;
      EXPECT_NEAR(e.rooting[k].chance_if_b, x.rooting[k].chance_if_b, margin(a)) << where;
      EXPECT_NEAR(e.rooting[k].seeded_if_a, x.rooting[k].seeded_if_a, margin(options.samples * pa))
          << where;
      EXPECT_NEAR(e.rooting[k].seeded_if_b, x.rooting[k].seeded_if_b,
                  margin(options.samples * (1 - pa)))
          << where;
    }
  }
}

// Sums of doubles depend on the order of adding, so equal bits require that the order not hang on
// how the work is split among threads.
TEST(ChancesRooting, TheSameFiguresOnAnyNumberOfThreads) {
  std::mt19937 rng(5150);
  const TKey key = random_key(rng, 14);
  const std::vector<TEntry> entries =
      random_entries(rng, key, {.entries = 120, .clones = 0.1, .accuracy = 0.8});
  TChancesOptions options;
  options.threads = 1;
  const TChancesResult one = compute_chances(key.picks, entries, options);
  for (int threads : {2, 8}) {
    options.threads = threads;
    const TChancesResult other = compute_chances(key.picks, entries, options);
    for (size_t i = 0; i < entries.size(); ++i) {
      // Checked first so that a difference in length stops the test by itself, before the bytes
      // are compared.
      ASSERT_EQ(one.entries[i].rooting.size(), other.entries[i].rooting.size());
      EXPECT_TRUE(same_bits(one.entries[i].rooting, other.entries[i].rooting))
          << threads << " threads, entry " << i;
    }
  }
}

}  // namespace
