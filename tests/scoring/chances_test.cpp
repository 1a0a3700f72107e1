// The chances engine against a plain search of every outcome, on small random
// pools where ties are common; the same figures on any number of threads;
// sampling, cancelling and progress.
#include "scoring/chances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/pick_rules.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_reference.h"
#include "scoring/entry_score.h"

namespace {

// Bit for bit, doubles included.
void expect_identical(const TChancesResult& a, const TChancesResult& b, const std::string& what) {
  ASSERT_EQ(a.entries.size(), b.entries.size()) << what;
  EXPECT_EQ(a.outcomes, b.outcomes) << what;
  EXPECT_EQ(a.exact, b.exact) << what;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const TEntryChances& x = a.entries[i];
    const TEntryChances& y = b.entries[i];
    EXPECT_EQ(describe(x), describe(y)) << what << ", entry " << i;
    EXPECT_EQ(std::memcmp(&x.chance, &y.chance, sizeof x.chance), 0) << what << ", entry " << i;
    EXPECT_EQ(std::memcmp(&x.seeded_chance, &y.seeded_chance, sizeof x.seeded_chance), 0)
        << what << ", entry " << i;
    EXPECT_EQ(std::memcmp(&x.seeded_tie_chance, &y.seeded_tie_chance, sizeof x.seeded_tie_chance),
              0)
        << what << ", entry " << i;
  }
}

// Places both from every outcome and from the search for each entry, each
// exact and as the plain search has them.
void expect_both_ways(const TKey& key, const std::vector<TEntry>& entries,
                      const TChancesResult& want, const std::string& what) {
  for (bool search : {false, true}) {
    TChancesOptions options;
    options.threads = 2;
    options.force_place_search = search;
    const TChancesResult got = compute_chances(key.picks, entries, options);
    EXPECT_TRUE(got.exact);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(got.margin, 0);
    expect_same(got, want, 1e-9, what + (search ? ", places by search" : ""));
  }
}

struct TPoolCase {
  const char* what;
  int open;
  TPoolMix mix;
};

const TPoolCase kPoolCases[] = {
    {"no open game", 0, {.entries = 8, .clones = 0.3}},
    {"the final only", 1, {.entries = 8, .clones = 0.3}},
    {"a mixed pool", 7, {.entries = 14, .clones = 0.3, .one_pick = 0.1, .empty = 0.1}},
    {"a mixed pool, more open", 11, {.entries = 16, .clones = 0.25, .one_pick = 0.1, .empty = 0.1}},
    {"brackets with holes", 10, {.entries = 12, .clones = 0.2, .holes = 0.3}},
    {"sure picks, many ties", 9, {.entries = 12, .clones = 0.4, .accuracy = 1.0}},
    {"one entry", 8, {.entries = 1}},
    {"all entries alike", 8, {.entries = 5, .clones = 1.0}},
    {"only one-pick and empty entries", 6, {.entries = 8, .one_pick = 0.6, .empty = 1.0}},
    {"twelve open", 12, {.entries = 10, .clones = 0.3, .one_pick = 0.1}},
};

TEST(Chances, MatchesThePlainSearchOfEveryOutcome) {
  for (const TPoolCase& c : kPoolCases) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      std::mt19937 rng(seed * 7919 + static_cast<unsigned>(c.open));
      const TKey key = random_key(rng, c.open);
      const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
      expect_both_ways(key, entries, reference_chances(key.picks, entries),
                       std::string(c.what) + ", seed " + std::to_string(seed));
    }
  }
}

TEST(Chances, PlacesAreLeftUnknownWhenNotAskedFor) {
  std::mt19937 rng(5);
  const TKey key = random_key(rng, 6);
  const std::vector<TEntry> entries = random_entries(rng, key, {.entries = 6});
  TChancesOptions options;
  options.places = false;
  const TChancesResult got = compute_chances(key.picks, entries, options);
  EXPECT_FALSE(got.places_known);
  TChancesResult want = reference_chances(key.picks, entries);
  want.places_known = false;
  for (TEntryChances& e : want.entries) e.best_place = e.worst_place = kUnknownPlace;
  expect_same(got, want, 1e-9, "without places");
}

TEST(Chances, AWinnerFromElsewhereOpensTheGamesItWon) {
  // A first-round winner who is not in the game: reading the key opens that
  // game, and the later games its winner was said to win (the pick rules
  // clear them); the other games stay decided.
  std::mt19937 rng(11);
  TKey key = random_key(rng, 5);
  TKey read = key;
  const std::vector<TEntry> entries = random_entries(rng, key, {.entries = 6});
  for (int j = 0; j < kSlots; ++j)
    if (key.picks[0][j] >= 0 && key.picks[1][j / 2] >= 0) {
      const int16 winner = key.picks[0][j];
      key.picks[0][j] = static_cast<int16>(j == 0 ? 5 : 0);  // a team from elsewhere
      read.picks[0][j] = -1;
      for (int r = 1; r < kRounds && read.picks[r][j >> r] == winner; ++r)
        read.picks[r][j >> r] = -1;
      break;
    }
  check_picks(key.picks);
  ASSERT_TRUE(std::equal(&key.picks[0][0], &key.picks[0][0] + kRounds * kSlots, &read.picks[0][0]));
  expect_same(compute_chances(key.picks, entries), reference_chances(read.picks, entries), 1e-9,
              "a winner from elsewhere");
}

TEST(Chances, AKeyIsTakenAsReadNotReadAgain) {
  // A hand-edited key whose first-round winner sits in the neighbouring
  // game: the pick rules keep the second-round game it rests on (the feeder
  // pass runs before the range pass clears the first-round pick), and the
  // standings score that game. Reading the key through them a second time
  // would open it.
  std::mt19937 rng(17);
  TKey key = random_key(rng, 5);
  const std::vector<TEntry> entries = random_entries(rng, key, {.entries = 12, .clones = 0.2});
  int slot = -1;
  for (int j = 0; j < kSlots && slot < 0; ++j)
    if (key.picks[0][j] >= 0 && key.picks[1][j / 2] == key.picks[0][j]) slot = j;
  ASSERT_GE(slot, 0);
  const int16 winner = key.picks[0][slot];
  key.picks[0][slot] = -1;
  key.picks[0][slot ^ 1] = winner;  // out of its game's range
  check_picks(key.picks);
  ASSERT_EQ(key.picks[0][slot], -1);
  ASSERT_EQ(key.picks[0][slot ^ 1], -1);
  ASSERT_EQ(key.picks[1][slot / 2], winner);

  const TChancesResult got = compute_chances(key.picks, entries);
  EXPECT_EQ(got.open_games, 7);
  for (size_t i = 0; i < entries.size(); ++i) {
    TEntry scored = entries[i];
    EXPECT_EQ(got.entries[i].total, score_picks(scored.picks, key.picks).total)
        << "entry " << i << ": the total of the standings";
  }
  expect_same(got, reference_chances(key.picks, entries), 1e-9, "a key taken as read");
}

// Whether some decided game of key has an open game feeding it.
bool ahead_of_order(const TKey& key) {
  for (int r = 1; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (key.picks[r][j] >= 0 && (key.picks[r - 1][2 * j] < 0 || key.picks[r - 1][2 * j + 1] < 0))
        return true;
  return false;
}

const TPoolCase kAheadCases[] = {
    {"a few games ahead", 5, {.entries = 10, .clones = 0.2}},
    {"a mixed pool", 9, {.entries = 14, .clones = 0.3, .one_pick = 0.1, .empty = 0.1}},
    {"brackets with holes", 11, {.entries = 12, .clones = 0.2, .holes = 0.3}},
    {"sure picks, many ties", 10, {.entries = 16, .clones = 0.3, .accuracy = 1.0}},
    {"a larger field", 13, {.entries = 150, .clones = 0.05, .accuracy = 0.8}},
};

TEST(Chances, AKeyEnteredAheadOfOrderCountsItsDecidedGames) {
  // Later games decided while games that feed them are open: those games
  // score as in the standings, and only the key's empty games are played out.
  for (const TPoolCase& c : kAheadCases) {
    for (unsigned seed = 1; seed <= (c.mix.entries > 50 ? 1u : 3u); ++seed) {
      const std::string what = std::string(c.what) + ", seed " + std::to_string(seed);
      std::mt19937 rng(seed * 6151 + static_cast<unsigned>(c.open));
      const TKey key = random_key_ahead_of_order(rng, c.open);
      ASSERT_TRUE(ahead_of_order(key)) << what;
      const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
      const TChancesResult want = reference_chances(key.picks, entries);
      ASSERT_EQ(want.open_games, c.open) << what;
      for (size_t i = 0; i < entries.size(); ++i) {
        TEntry scored = entries[i];
        EXPECT_EQ(want.entries[i].total, score_picks(scored.picks, key.picks).total)
            << what << ", entry " << i << ": the total of the standings";
      }
      expect_both_ways(key, entries, want, what);

      // Sampled: the same totals, and chances within the margin.
      TChancesOptions options;
      options.force_sampling = true;
      options.samples = 20000;
      options.threads = 2;
      const TChancesResult estimate = compute_chances(key.picks, entries, options);
      ASSERT_EQ(estimate.open_games, c.open) << what;
      for (size_t i = 0; i < entries.size(); ++i) {
        const TEntryChances& e = estimate.entries[i];
        const TEntryChances& x = want.entries[i];
        EXPECT_EQ(e.total, x.total) << what << ", sampled, entry " << i;
        EXPECT_EQ(e.max_total, x.max_total) << what << ", sampled, entry " << i;
        EXPECT_NEAR(e.chance, x.chance, estimate.margin) << what << ", sampled, entry " << i;
        EXPECT_NEAR(e.seeded_chance, x.seeded_chance, estimate.margin)
            << what << ", sampled, entry " << i;
        if (x.won_alone + x.tied_first == 0) {
          EXPECT_EQ(e.won_alone + e.tied_first, 0u) << what << ", sampled, entry " << i;
        }
      }
    }
  }
}

// A full outcome with the latest games opened again, as late in a
// tournament: the rounds from the final back, then the first games of the
// round before.
TKey key_open_from_the_final(std::mt19937& rng, int open) {
  TKey key = random_key(rng, 0);
  for (int r = kRounds - 1; r >= 0 && open > 0; --r) {
    const int games = std::min(open, games_in_round(r));
    for (int j = 0; j < games; ++j) key.picks[r][j] = -1;
    open -= games;
  }
  return key;
}

// Fields where most entries picked the same favourites, so that the totals
// crowd together and the places turn on a few games; in most of them many
// open games have their feeders decided.
struct TCrowdCase {
  const char* what;
  int open;
  bool from_the_final;  // else opened at random
  TPoolMix mix;
};

const TCrowdCase kCrowdCases[] = {
    {"the last rounds open", 10, true, {.entries = 48, .clones = 0.05, .accuracy = 0.9}},
    {"the last rounds open, many clones",
     10,
     true,
     {.entries = 40, .clones = 0.5, .accuracy = 0.9}},
    {"games of every round open", 11, false, {.entries = 40, .clones = 0.1, .accuracy = 0.85}},
    {"picks missing here and there",
     10,
     true,
     {.entries = 36, .clones = 0.1, .holes = 0.15, .accuracy = 0.9}},
    {"a field that got the first rounds right",
     11,
     true,
     {.entries = 40, .one_pick = 0.05, .accuracy = 1.0}},
    // Free games with open feeders from the round of 16 on.
    {"the rounds from the sweet sixteen on open",
     15,
     true,
     {.entries = 40, .clones = 0.05, .accuracy = 0.9}},
    {"games of every round open, more of them",
     14,
     false,
     {.entries = 32, .clones = 0.1, .holes = 0.05, .accuracy = 0.85}},
};

TEST(Chances, PlacesInCrowdedFieldsMatchThePlainSearch) {
  for (const TCrowdCase& c : kCrowdCases) {
    for (unsigned seed = 1; seed <= (c.open <= 10 ? 2u : 1u); ++seed) {
      std::mt19937 rng(seed * 104729 + static_cast<unsigned>(c.open));
      const TKey key =
          c.from_the_final ? key_open_from_the_final(rng, c.open) : random_key(rng, c.open);
      const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
      expect_both_ways(key, entries, reference_chances(key.picks, entries),
                       std::string(c.what) + ", seed " + std::to_string(seed));
    }
  }
}

TEST(Chances, PlacesFromEveryOutcomeAndFromTheSearchAgreeOnALargerField) {
  // At 14 open games every outcome is played out for both places; at 19 for
  // the worst only, the best coming from the search. The last key is entered
  // ahead of order.
  for (const auto& [open, ahead] : {std::pair{14, false}, {19, false}, {19, true}}) {
    std::mt19937 rng(31);
    const TKey key =
        ahead ? random_key_ahead_of_order(rng, open) : key_open_from_the_final(rng, open);
    const std::vector<TEntry> entries =
        random_entries(rng, key, {.entries = 150, .clones = 0.05, .accuracy = 0.9});
    TChancesOptions options;
    options.threads = 2;
    const TChancesResult swept = compute_chances(key.picks, entries, options);
    options.force_place_search = true;
    const TChancesResult searched = compute_chances(key.picks, entries, options);
    ASSERT_TRUE(swept.places_known);
    ASSERT_TRUE(searched.places_known);
    ASSERT_EQ(swept.entries.size(), searched.entries.size());
    int spread = 0;
    for (size_t i = 0; i < swept.entries.size(); ++i) {
      EXPECT_EQ(swept.entries[i].best_place, searched.entries[i].best_place)
          << open << " open, entry " << i;
      EXPECT_EQ(swept.entries[i].worst_place, searched.entries[i].worst_place)
          << open << " open, entry " << i;
      spread = std::max(spread, swept.entries[i].worst_place - swept.entries[i].best_place);
    }
    EXPECT_GT(spread, 50) << open << " open: a field where places are far apart";
  }
}

TEST(Chances, PlacesInSampledOutcomesLieWithinTheBestAndWorst) {
  // Beyond the plain search: every entry's place in sampled outcomes of a key
  // with the rounds from the sweet sixteen on open and most of the round
  // before; under a bonus by the loser too, and a key entered ahead of order.
  struct TCase {
    TBonus bonus;
    int open;
    bool ahead;
  };
  const TCase cases[] = {{TBonus::None, 27, false},
                         {TBonus::SeedDiff, 24, false},
                         {TBonus::RelaxedSeedDiff, 24, true},
                         {TBonus::UpsetTimes, 24, false}};
  for (const TCase& c : cases) {
    const std::string what = std::string(bonus_name(c.bonus)) + (c.ahead ? ", ahead of order" : "");
    std::mt19937 rng(4099);
    const TKey key =
        c.ahead ? random_key_ahead_of_order(rng, c.open) : key_open_from_the_final(rng, c.open);
    const std::vector<TEntry> entries =
        random_entries(rng, key, {.entries = 30, .clones = 0.05, .accuracy = 0.9});
    TChancesOptions options;
    options.threads = 2;
    options.rules.bonus = c.bonus;
    // The search for each entry, as a large field has it at 31 open games.
    options.force_place_search = true;
    const TChancesResult got = compute_chances(key.picks, entries, options);
    ASSERT_TRUE(got.exact) << what;
    ASSERT_TRUE(got.places_known) << what;
    std::vector<int> best(entries.size(), INT_MAX), worst(entries.size(), 0);
    std::uniform_int_distribution<std::uint64_t> outcomes(0, (std::uint64_t{1} << c.open) - 1);
    for (int sample = 0; sample < 3000; ++sample) {
      const std::uint64_t outcome = outcomes(rng);
      const std::vector<int> places = reference_places(key.picks, entries, outcome, options.rules);
      for (size_t i = 0; i < entries.size(); ++i) {
        const TEntryChances& e = got.entries[i];
        ASSERT_GE(places[i], e.best_place) << what << ", entry " << i << ", outcome " << outcome;
        ASSERT_LE(places[i], e.worst_place) << what << ", entry " << i << ", outcome " << outcome;
        best[i] = std::min(best[i], places[i]);
        worst[i] = std::max(worst[i], places[i]);
      }
    }
    // The field spreads: the samples alone place some entries far apart.
    int spread = 0;
    for (size_t i = 0; i < entries.size(); ++i) spread = std::max(spread, worst[i] - best[i]);
    EXPECT_GT(spread, 10) << what;
  }
}

// A pool big enough that threads share many items.
struct TMidPool {
  TMidPool(int open, int count) {
    std::mt19937 rng(2024);
    key = random_key(rng, open);
    entries = random_entries(rng, key, {.entries = count, .clones = 0.2, .one_pick = 0.02});
  }
  TKey key;
  std::vector<TEntry> entries;
};

TEST(Chances, TheSameFiguresOnAnyNumberOfThreads) {
  const TMidPool pool(14, 120);
  for (bool search : {false, true}) {
    TChancesOptions options;
    options.force_place_search = search;
    options.threads = 1;
    const TChancesResult one = compute_chances(pool.key.picks, pool.entries, options);
    for (int threads : {2, 8}) {
      options.threads = threads;
      expect_identical(compute_chances(pool.key.picks, pool.entries, options), one,
                       std::to_string(threads) + " threads" + (search ? ", places by search" : ""));
    }
  }
}

TEST(Chances, SamplingEstimatesWithinTheMargin) {
  const TMidPool pool(12, 40);
  const TChancesResult exact = compute_chances(pool.key.picks, pool.entries);
  TChancesOptions options;
  options.force_sampling = true;
  options.samples = 20000;
  options.seed = 77;
  options.threads = 3;
  const TChancesResult estimate = compute_chances(pool.key.picks, pool.entries, options);
  EXPECT_FALSE(estimate.exact);
  EXPECT_FALSE(estimate.places_known);
  EXPECT_EQ(estimate.outcomes, 20000u);
  EXPECT_GT(estimate.margin, 0.5);
  EXPECT_LT(estimate.margin, 1.0);
  for (size_t i = 0; i < exact.entries.size(); ++i) {
    const TEntryChances& e = estimate.entries[i];
    const TEntryChances& x = exact.entries[i];
    EXPECT_EQ(e.best_place, kUnknownPlace);
    EXPECT_EQ(e.total, x.total);
    EXPECT_EQ(e.max_total, x.max_total);
    EXPECT_NEAR(e.chance, x.chance, estimate.margin) << i;
    EXPECT_NEAR(e.tie_chance, x.tie_chance, estimate.margin) << i;
    EXPECT_NEAR(e.seeded_chance, x.seeded_chance, estimate.margin) << i;
    EXPECT_NEAR(e.seeded_tie_chance, x.seeded_tie_chance, estimate.margin) << i;
    // An entry that cannot finish first is never drawn first.
    if (x.won_alone + x.tied_first == 0) {
      EXPECT_EQ(e.won_alone + e.tied_first, 0u) << i;
    }
  }
}

TEST(Chances, SamplesThatMeetEveryOutcomeFindWhatThePlainSearchFinds) {
  // 128 outcomes and 40000 draws: every outcome is met, so the entries that
  // can finish first (alone, tied), their needs and their champions are
  // those of every outcome, whichever games the sampler adds up together.
  for (int kind = 0; kind < 3; ++kind) {
    std::mt19937 rng(404 + static_cast<unsigned>(kind));
    const TKey key = kind == 0   ? random_key(rng, 7)
                     : kind == 1 ? random_key_ahead_of_order(rng, 7)
                                 : key_open_from_the_final(rng, 7);
    const std::vector<TEntry> entries =
        random_entries(rng, key, {.entries = 30, .clones = 0.3, .accuracy = 0.9});
    const TChancesResult want = reference_chances(key.picks, entries);
    TChancesOptions options;
    options.force_sampling = true;
    options.samples = 40000;
    options.threads = 2;
    const TChancesResult got = compute_chances(key.picks, entries, options);
    for (size_t i = 0; i < entries.size(); ++i) {
      const TEntryChances& g = got.entries[i];
      const TEntryChances& w = want.entries[i];
      const std::string where = "key " + std::to_string(kind) + ", entry " + std::to_string(i);
      EXPECT_EQ(g.total, w.total) << where;
      EXPECT_EQ(g.won_alone > 0, w.won_alone > 0) << where;
      EXPECT_EQ(g.tied_first > 0, w.tied_first > 0) << where;
      std::string gn, wn, gc, wc;
      for (const TNeed& n : g.needs)
        gn += std::to_string(n.team) + "@" + std::to_string(n.round) + " ";
      for (const TNeed& n : w.needs)
        wn += std::to_string(n.team) + "@" + std::to_string(n.round) + " ";
      std::vector<int> gt, wt;
      for (const TChampionCount& c : g.champions) gt.push_back(c.team);
      for (const TChampionCount& c : w.champions) wt.push_back(c.team);
      std::sort(gt.begin(), gt.end());
      std::sort(wt.begin(), wt.end());
      EXPECT_EQ(gn, wn) << where << ": needs";
      EXPECT_EQ(gt, wt) << where << ": champions";
      EXPECT_NEAR(g.chance, w.chance, got.margin) << where;
      EXPECT_NEAR(g.seeded_chance, w.seeded_chance, got.margin) << where;
    }
  }
}

TEST(Chances, TheSameSeedGivesTheSameEstimateOnAnyNumberOfThreads) {
  // 40 open games: too many to play out, so the run samples.
  const TMidPool pool(40, 60);
  TChancesOptions options;
  options.samples = 3000;
  options.seed = 9;
  options.threads = 1;
  const TChancesResult one = compute_chances(pool.key.picks, pool.entries, options);
  EXPECT_FALSE(one.exact);
  EXPECT_EQ(one.open_games, 40);
  for (int threads : {2, 8}) {
    options.threads = threads;
    expect_identical(compute_chances(pool.key.picks, pool.entries, options), one,
                     std::to_string(threads) + " threads");
  }
  options.seed = 10;
  const TChancesResult other = compute_chances(pool.key.picks, pool.entries, options);
  bool differs = false;
  for (size_t i = 0; i < one.entries.size(); ++i)
    differs |= other.entries[i].won_alone != one.entries[i].won_alone;
  EXPECT_TRUE(differs) << "another seed draws other outcomes";
}

TEST(Chances, MoreSamplesThanItCanDrawAreTakenAsTheMost) {
  // Cancelled from the start: only the sizes of the run are worked out.
  const TMidPool pool(40, 20);
  std::atomic<bool> cancel{true};
  TChancesOptions options;
  options.threads = 2;
  options.cancel = &cancel;
  for (const std::uint64_t samples :
       {kMaxSamples + 1, std::uint64_t{1} << 62, ~std::uint64_t{0} - 254, ~std::uint64_t{0}}) {
    options.samples = samples;
    const TChancesResult r = compute_chances(pool.key.picks, pool.entries, options);
    EXPECT_EQ(r.outcomes, kMaxSamples) << samples;
    EXPECT_TRUE(r.cancelled) << samples;
    EXPECT_GT(r.margin, 0) << samples;
  }
}

TEST(Chances, ACancelledRunStopsAndSaysSo) {
  // 31 open games and a large field: far too long to finish here.
  const TMidPool pool(31, 400);
  std::atomic<bool> cancel{false};
  int calls = 0;
  TChancesOptions options;
  options.threads = 2;
  options.cancel = &cancel;
  options.progress = [&](double, std::uint64_t) {
    ++calls;
    cancel = true;
  };
  TChancesOptions quick;
  quick.force_sampling = true;
  quick.samples = 1;
  const TChancesResult totals = compute_chances(pool.key.picks, pool.entries, quick);
  for (bool sampled : {false, true}) {
    cancel = false;
    options.force_sampling = sampled;
    options.samples = 1'000'000'000;
    const TChancesResult r = compute_chances(pool.key.picks, pool.entries, options);
    EXPECT_TRUE(r.cancelled) << sampled;
    EXPECT_FALSE(r.places_known) << sampled;
    ASSERT_EQ(r.entries.size(), pool.entries.size());
    for (size_t i = 0; i < r.entries.size(); ++i) {
      const TEntryChances& e = r.entries[i];
      EXPECT_EQ(e.won_alone + e.tied_first, 0u);
      EXPECT_EQ(e.best_place, kUnknownPlace);
      EXPECT_EQ(e.total, totals.entries[i].total) << "totals are known all the same";
      EXPECT_EQ(e.max_total, totals.entries[i].max_total);
    }
  }
  EXPECT_GE(calls, 2);
  cancel = true;
  EXPECT_TRUE(compute_chances(pool.key.picks, pool.entries, options).cancelled)
      << "cancelled before the start";
}

TEST(Chances, ProgressEndsWithEveryOutcome) {
  const TMidPool pool(10, 20);
  double last_fraction = -1;
  std::uint64_t last_done = 0;
  TChancesOptions options;
  options.progress = [&](double fraction, std::uint64_t done) {
    EXPECT_GE(fraction, last_fraction);
    last_fraction = fraction;
    last_done = done;
  };
  compute_chances(pool.key.picks, pool.entries, options);
  EXPECT_EQ(last_fraction, 1.0);
  EXPECT_EQ(last_done, 1u << 10);
}

}  // namespace
