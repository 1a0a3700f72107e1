// The chances worked out in shards: the parts of every slice merge into the
// figures of one run, to the byte of every text written from them, however
// many shards and in whatever order the parts come; parts that do not belong
// together are refused with the reason.
#include "scoring/chances_shard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_part.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_report.h"

namespace {

struct TShardPool {
  TShardPool(int open, int count, bool ahead_of_order, unsigned seed) {
    std::mt19937 rng(seed);
    key = ahead_of_order ? random_key_ahead_of_order(rng, open) : random_key(rng, open);
    entries = random_entries(rng, key, {.entries = count, .clones = 0.2, .one_pick = 0.02});
    for (size_t i = 0; i < entries.size(); ++i) files.push_back("ENTRY" + std::to_string(i));
    for (int t = 0; t < kTeams; ++t) teams.push_back("Team " + std::to_string(t));
  }
  std::uint64_t checksum() const {
    return chances_pool_checksum(key.picks, entries, files, teams, rules);
  }
  // Everything written from result (the table, the CSV and the rooting
  // guide), and every chance to the bit.
  std::string texts(const TChancesResult& result) const {
    std::string bits;
    char buf[64];
    const auto add = [&](double v) {
      std::snprintf(buf, sizeof buf, " %a", v);
      bits += buf;
    };
    for (const TEntryChances& e : result.entries) {
      for (double v : {e.chance, e.tie_chance, e.seeded_chance, e.seeded_tie_chance, e.expected,
                       e.seeded_expected})
        add(v);
      for (const TRootingChance& r : e.rooting)
        for (double v : {r.chance_if_a, r.chance_if_b, r.seeded_if_a, r.seeded_if_b}) add(v);
      bits += "\n";
    }
    return chances_table(result, files, entries, teams) + chances_csv(result, files, entries) +
           rooting_csv(result, files, entries, teams) + bits;
  }
  std::vector<TChancesPartFile> parts(TChancesOptions options, int count) const {
    options.rules = rules;
    std::vector<TChancesPartFile> out;
    for (int k = 1; k <= count; ++k)
      out.push_back({"part" + std::to_string(k),
                     chances_part(key.picks, entries, options, {k, count}, checksum())});
    return out;
  }
  std::string merged(const std::vector<TChancesPartFile>& parts) const {
    TChancesResult result;
    const std::string why =
        merge_chances_parts(key.picks, entries, rules, checksum(), parts, result);
    EXPECT_EQ(why, "");
    return texts(result);
  }
  TKey key;
  std::vector<TEntry> entries;
  std::vector<std::string> files, teams;
  TPoolRules rules;
};

TEST(ChancesShards, TheMergedPartsWriteWhatOneRunWrites) {
  struct TCase {
    const char* what;
    int open, entries;
    bool ahead_of_order;
    bool search, sampled;
  };
  // Places by the sweep, by the sweep and a search for the best, and by a
  // search for each group; a key entered ahead of order; estimated.
  const TCase cases[] = {
      {"sweep", 13, 60, false, false, false},
      {"sweep, best by search", 19, 40, false, false, false},
      {"search", 14, 60, false, true, false},
      {"ahead of order", 15, 50, true, false, false},
      {"sampled", 16, 60, false, false, true},
  };
  for (const TCase& c : cases) {
    const TShardPool pool(c.open, c.entries, c.ahead_of_order, 4000 + c.open);
    TChancesOptions options;
    options.threads = 2;
    options.force_place_search = c.search;
    options.force_sampling = c.sampled;
    options.samples = 3000;
    options.seed = 5;
    const TChancesResult one = compute_chances(pool.key.picks, pool.entries, options);
    ASSERT_EQ(one.exact, !c.sampled) << c.what;
    EXPECT_EQ(one.places_known, !c.sampled) << c.what;
    const std::string want = pool.texts(one);
    for (int count : {1, 3, 8}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(count) + " shards");
      options.threads = 1 + count % 3;  // a shard's threads change nothing
      std::vector<TChancesPartFile> parts = pool.parts(options, count);
      EXPECT_EQ(pool.merged(parts), want);
      std::reverse(parts.begin(), parts.end());
      EXPECT_EQ(pool.merged(parts), want);
    }
  }
}

TEST(ChancesShards, UnderOtherPointsTooAndOnlyWithTheSamePoints) {
  // Places by the sweep, and (totals too wide for its bins) by the search;
  // a bonus by the winner's seed.
  TPoolRules wide, wider, seed;
  wide.points = {10, 20, 40, 80, 160, 320};
  wider.points = {101, 200, 300, 400, 500, 600};
  seed.bonus = TBonus::Seed;
  for (const TPoolRules& rules : {wide, wider, seed}) {
    TShardPool pool(14, 50, true, 4100 + rules.points[0]);
    pool.rules = rules;
    TChancesOptions options;
    options.threads = 2;
    options.rules = pool.rules;
    const std::string want = pool.texts(compute_chances(pool.key.picks, pool.entries, options));
    for (int count : {1, 3}) {
      SCOPED_TRACE(describe_rules(pool.rules) + ", " + std::to_string(count) + " shards");
      EXPECT_EQ(pool.merged(pool.parts(options, count)), want);
    }
    // Parts played out under other rules are of another pool.
    TShardPool usual = pool;
    usual.rules = {};
    TChancesResult result;
    EXPECT_EQ(merge_chances_parts(pool.key.picks, pool.entries, pool.rules, pool.checksum(),
                                  usual.parts(options, 2), result),
              "part1 is a part of another pool: its teams, key, entries or points are not this "
              "pool's");
  }
}

TEST(ChancesShards, UnderABonusByTheLoser) {
  // The walk, the samplings and the search for places count the bonus.
  TShardPool pool(14, 50, true, 4321);
  pool.rules.bonus = TBonus::SeedDiff;
  TChancesOptions options;
  options.threads = 2;
  options.rules = pool.rules;
  options.samples = 3000;
  for (bool places : {false, true}) {
    options.places = places;
    for (bool sampled : {false, true}) {
      options.force_sampling = sampled;
      const std::string want = pool.texts(compute_chances(pool.key.picks, pool.entries, options));
      for (int count : {1, 3}) {
        SCOPED_TRACE(std::to_string(count) + (sampled ? " sampled shards" : " shards") +
                     (places ? ", places" : ""));
        EXPECT_EQ(pool.merged(pool.parts(options, count)), want);
      }
    }
  }
}

TEST(ChancesShards, WithPayoutsTheExpectedWinningsToo) {
  // The payouts travel in the parts, under a bonus by the loser too; parts
  // counted under another fee or other shares are refused.
  TShardPool pool(13, 60, false, 4500);
  pool.rules.fee_cents = 750;
  pool.rules.payouts = {5000, 3000, 2000};
  TChancesOptions options;
  options.threads = 2;
  options.expected = true;
  for (const TBonus bonus : {TBonus::None, TBonus::SeedDiff}) {
    pool.rules.bonus = bonus;
    options.rules = pool.rules;
    const TChancesResult one = compute_chances(pool.key.picks, pool.entries, options);
    ASSERT_TRUE(one.payouts && one.payouts_exact);
    const std::string want = pool.texts(one);
    for (int count : {1, 3, 8}) {
      SCOPED_TRACE(std::string(bonus_name(bonus)) + ", " + std::to_string(count) + " shards");
      options.threads = 1 + count % 3;
      std::vector<TChancesPartFile> parts = pool.parts(options, count);
      EXPECT_EQ(pool.merged(parts), want);
      std::reverse(parts.begin(), parts.end());
      EXPECT_EQ(pool.merged(parts), want);
    }
  }
  // What one run plays out plainly, the merge plays out too: the payouts of
  // sampled runs (told to sample, or past the exact bound); and under a
  // bonus by the loser the walk's payouts beside the search's places.
  struct TPlain {
    const char* what;
    int open;
    TBonus bonus;
    bool sampled;
  };
  for (const TPlain& c :
       {TPlain{"seed-diff", 13, TBonus::SeedDiff, false}, TPlain{"sampled", 13, TBonus::None, true},
        TPlain{"past the exact bound", 34, TBonus::UpsetTimes, false}}) {
    TShardPool plain(c.open, 30, false, 4600 + c.open);
    plain.rules = pool.rules;
    plain.rules.bonus = c.bonus;
    TChancesOptions run;
    run.threads = 2;
    run.rules = plain.rules;
    run.expected = true;
    run.force_sampling = c.sampled;
    run.samples = 3000;
    run.seed = 9;
    const TChancesResult one = compute_chances(plain.key.picks, plain.entries, run);
    ASSERT_TRUE(one.payouts) << c.what;
    EXPECT_EQ(one.places_known, c.bonus == TBonus::SeedDiff) << c.what;
    for (int count : {1, 3}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(count) + " shards");
      EXPECT_EQ(plain.merged(plain.parts(run, count)), plain.texts(one));
    }
  }
  TShardPool other_fee = pool;
  other_fee.rules.fee_cents = 500;
  TShardPool unpaid = pool;
  unpaid.rules.fee_cents = 0;
  for (const TShardPool* other : {&other_fee, &unpaid}) {
    TChancesResult result;
    EXPECT_EQ(merge_chances_parts(pool.key.picks, pool.entries, pool.rules, pool.checksum(),
                                  other->parts(options, 2), result),
              "part1 is a part of a run under another fee, other payouts or another final's "
              "total than this pool's: run the shards again");
  }
}

TEST(ChancesShards, PartsThatDoNotMakeOneRunAreRefused) {
  const TShardPool pool(12, 30, false, 99);
  TChancesOptions options;
  options.threads = 1;
  const std::vector<TChancesPartFile> three = pool.parts(options, 3);
  const std::vector<TChancesPartFile> two = pool.parts(options, 2);
  TChancesOptions sampled = options;
  sampled.force_sampling = true;
  sampled.samples = 1000;
  const std::vector<TChancesPartFile> other_run = pool.parts(sampled, 3);
  TShardPool other = pool;
  other.teams[5] = "Renamed";  // the same games, another pool
  const std::vector<TChancesPartFile> other_pool = other.parts(options, 3);

  std::string cut = three[1].text;
  cut.resize(cut.size() / 2);
  std::string bent = three[1].text;
  bent.replace(bent.find("end masses"), 10, "end mass");

  struct TCase {
    const char* what;
    std::vector<TChancesPartFile> parts;
    std::string message;
  };
  const TCase cases[] = {
      {"missing", {three[0], three[2]}, "shard 2 of 3 is missing (2 of 3 given)"},
      {"none", {}, "shard 1 of 1 is missing (0 of 1 given)"},
      {"twice",
       {three[0], three[1], {"again", three[1].text}},
       "part2 and again are both shard 2 of 3"},
      {"mixed counts",
       {three[0], two[1], three[2]},
       "part1 is shard 1 of 3 but part2 is shard 2 of 2: give the parts of one run"},
      {"another pool",
       {three[0], other_pool[1], three[2]},
       "part2 is a part of another pool: its teams, key, entries or points are not this pool's"},
      {"another run",
       {three[0], other_run[1], three[2]},
       "part1 and part2 are parts of different runs (exact or sampled, places, rooting guide, "
       "samples or seed)"},
      {"cut short",
       {three[0], {"cut", cut}, three[2]},
       "cut is not a chances part, or it is damaged or cut short"},
      {"bent", {three[0], {"bent", bent}, three[2]}, "bent is not a chances part"},
      {"not a part", {{"SCORE.TXT", "Standings\n"}}, "SCORE.TXT is not a chances part"},
      {"later format",
       {{"new", "QUORVANE CHANCES PART 4\n"}},
       "new is a chances part of format 4; this program reads format 3"},
  };
  for (const TCase& c : cases) {
    TChancesResult result;
    const std::string why =
        merge_chances_parts(pool.key.picks, pool.entries, {}, pool.checksum(), c.parts, result);
    EXPECT_EQ(why.substr(0, c.message.size()), c.message) << c.what << ": " << why;
  }
}

TEST(ChancesShards, ManyItemsInAnyNumberOfSlicesAddUpToOneRun) {
  // Every outcome its own item: 2^17 items, their seeded sums one sum per
  // group whatever the slices, to the bit.
  const TShardPool pool(17, 25, false, 4242);
  TChancesOptions options;
  options.threads = 2;
  options.places = false;
  const std::uint64_t items = std::uint64_t{1} << 17;
  const auto run = [&](int count) {
    chances_detail::TRunPart whole;
    for (int k = 1; k <= count; ++k) {
      chances_detail::TRunPart part;
      EXPECT_TRUE(
          chances_detail::run_part(pool.key.picks, pool.entries, options, {k, count}, part, items));
      EXPECT_EQ(part.items, items);
      if (k == 1)
        whole = std::move(part);
      else
        chances_detail::add_part(whole, std::move(part));
    }
    return chances_detail::part_result(pool.key.picks, pool.entries, {}, whole);
  };
  const TChancesResult one = run(1);
  const std::string want = pool.texts(one);
  for (int count : {3, 8}) EXPECT_EQ(pool.texts(run(count)), want) << count << " slices";
  // The figures of a run of the usual items, but for the last bits of the
  // seeded ones.
  const TChancesResult usual = compute_chances(pool.key.picks, pool.entries, options);
  ASSERT_EQ(usual.entries.size(), one.entries.size());
  for (size_t i = 0; i < one.entries.size(); ++i) {
    EXPECT_EQ(one.entries[i].won_alone, usual.entries[i].won_alone);
    EXPECT_NEAR(one.entries[i].seeded_chance, usual.entries[i].seeded_chance, 1e-9);
    EXPECT_NEAR(one.entries[i].seeded_tie_chance, usual.entries[i].seeded_tie_chance, 1e-9);
  }
}

TEST(ChancesShards, PastThirtyOneOpenGamesEveryOutcomeWhenAsked) {
  // 2^32 outcomes, played out fast for a field that is settled in every
  // item at once (two alike, tied first throughout, and one without picks);
  // by default sampled, as before.
  TShardPool pool(32, 1, false, 3232);
  TEntry none = pool.entries[0];
  for (auto& round : none.picks) std::fill(std::begin(round), std::end(round), int16{-1});
  pool.entries = {pool.entries[0], none, pool.entries[0]};
  pool.files = {"ENTRY0", "ENTRY1", "ENTRY2"};
  TChancesOptions options;
  options.threads = 2;
  options.samples = 2000;
  EXPECT_FALSE(compute_chances(pool.key.picks, pool.entries, options).exact);
  options.exact_beyond = true;
  const TChancesResult one = compute_chances(pool.key.picks, pool.entries, options);
  ASSERT_TRUE(one.exact);
  EXPECT_EQ(one.outcomes, std::uint64_t{1} << 32);
  EXPECT_FALSE(one.places_known);  // beyond what the place search reaches
  EXPECT_EQ(one.entries[0].tied_first, one.outcomes);
  EXPECT_NEAR(one.entries[0].seeded_tie_chance, 100.0, 1e-9);
  EXPECT_EQ(one.entries[1].tied_first + one.entries[1].won_alone, 0u);
  const std::string want = pool.texts(one);
  EXPECT_NE(want.find("Outcomes played out: 4294967296, every one (exact)"), std::string::npos);
  const std::vector<TChancesPartFile> parts = pool.parts(options, 5);
  EXPECT_NE(parts[0].text.find("run exact 32 "), std::string::npos);
  EXPECT_EQ(pool.merged(parts), want);
  // Beyond the most an exact run plays out: sampled.
  const TShardPool wide(kMaxExactBeyondGames + 1, 3, false, 56);
  EXPECT_FALSE(compute_chances(wide.key.picks, wide.entries, options).exact);
}

TEST(ChancesShards, AShardIsTheKthOfN) {
  TChancesShard s;
  EXPECT_TRUE(parse_chances_shard("3/8", s));
  EXPECT_EQ(s.index, 3);
  EXPECT_EQ(s.count, 8);
  EXPECT_TRUE(parse_chances_shard("1/1", s));
  for (const char* wrong : {"0/8", "9/8", "3", "/8", "3/", "-1/8", "3/8x", " 3/8", "1/0",
                            "1/99999999999999999999", "3/1048577"})
    EXPECT_FALSE(parse_chances_shard(wrong, s)) << wrong;
}

}  // namespace
