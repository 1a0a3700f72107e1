// The chances engine on a generated office pool of 1000 entries late in the
// tournament: the whole analysis (counts, chances, needs, champions, the
// rooting guide, and best and worst places where asked) for 15 to 31 open
// games; and before any game is played (63 open), estimated from the default
// samples. BM_ChancesNoGuide leaves the rooting guide out; BM_ChancesRules
// plays out under other points and every bonus; BM_ChancesPayout the expected
// winnings and the bonuses by the loser. BM_PlaceSearch times the
// search for best and worst places alone, as a run finds them at 31 open games.
//
// The pool: make_late_pool (late_pool.h), 1000 entries.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "core/bracket.h"
#include "late_pool.h"
#include "scoring/chances.h"
#include "scoring/chances_groups.h"
#include "scoring/chances_places.h"
#include "scoring/chances_tree.h"

namespace {

const TLatePool& pool_for(int open) {
  static std::vector<TLatePool> pools;
  for (const TLatePool& p : pools) {
    int n = 0;
    for (int r = 0; r < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j) n += p.key[r][j] < 0;
    if (n == open) return p;
  }
  pools.push_back(make_late_pool(open, 1000, 20240321));
  return pools.back();
}

// Args: open games, threads, places; the rooting guide unless told; the
// pool's rules.
void run_chances(benchmark::State& state, bool rooting, const TPoolRules& rules = {}) {
  const TLatePool& pool = pool_for(static_cast<int>(state.range(0)));
  TChancesOptions options;
  options.rules = rules;
  options.threads = static_cast<int>(state.range(1));
  options.places = state.range(2) != 0;
  options.rooting = rooting;
  int contenders = 0;
  for (auto _ : state) {
    const TChancesResult result = compute_chances(pool.key, pool.entries, options);
    contenders = 0;
    for (const TEntryChances& e : result.entries) contenders += e.won_alone + e.tied_first > 0;
    benchmark::DoNotOptimize(result.entries.data());
  }
  state.counters["contenders"] = contenders;
}

void BM_Chances(benchmark::State& state) {
  run_chances(state, true);
}

// The same without the rooting guide, for what the guide costs.
void BM_ChancesNoGuide(benchmark::State& state) {
  run_chances(state, false);
}

// Under the pool's rules, for the cost of each bonus against the default
// (rules 0): 1 seed, 2 seed-times, 3 the points 10-20-40-80-160-320, and the
// bonuses by the loser: 4 seed-diff, 5 relaxed-seed-diff, 6 upset-times.
void BM_ChancesRules(benchmark::State& state) {
  TPoolRules rules;
  switch (state.range(3)) {
    case 1:
      rules.bonus = TBonus::Seed;
      break;
    case 2:
      rules.bonus = TBonus::SeedTimes;
      break;
    case 3:
      rules.points = {10, 20, 40, 80, 160, 320};
      break;
    case 4:
      rules.bonus = TBonus::SeedDiff;
      break;
    case 5:
      rules.bonus = TBonus::RelaxedSeedDiff;
      break;
    case 6:
      rules.bonus = TBonus::UpsetTimes;
      break;
    default:
      break;
  }
  run_chances(state, true, rules);
}

// The expected winnings of a pool paying 50-30-20 (rules 0: the engine's
// walk, then the payout walk, both exact up to 31 open games), and the
// chances under a bonus by the loser (1 upset-times, 2 seed-diff) without
// payouts, by the walk and the search for places alone; 3: upset-times
// paying 50-30-20.
void BM_ChancesPayout(benchmark::State& state) {
  TPoolRules rules;
  if (state.range(3) == 0 || state.range(3) == 3) {
    rules.fee_cents = 1000;
    rules.payouts = {5000, 3000, 2000};
  }
  if (state.range(3) == 1 || state.range(3) == 3) rules.bonus = TBonus::UpsetTimes;
  if (state.range(3) == 2) rules.bonus = TBonus::SeedDiff;
  const TLatePool& pool = pool_for(static_cast<int>(state.range(0)));
  TChancesOptions options;
  options.rules = rules;
  options.threads = static_cast<int>(state.range(1));
  options.places = state.range(2) != 0;
  options.expected = true;
  for (auto _ : state) {
    const TChancesResult result = compute_chances(pool.key, pool.entries, options);
    benchmark::DoNotOptimize(result.entries.data());
  }
}

// The search for best and worst places alone, for every group on n threads,
// as a run with places by search calls it: the worst place only for groups
// that can finish first. Which can is found beforehand by the search for the
// best place (1 exactly for those). The counter check sums every place, so
// that two builds can be held against each other.
struct TSearchCase {
  chances_detail::TTree tree;
  chances_detail::TGroups groups;
  std::vector<char> first;
};

const TSearchCase& search_case_for(int open) {
  static std::vector<std::unique_ptr<TSearchCase>> cases;
  static std::vector<int> opens;
  for (size_t i = 0; i < opens.size(); ++i)
    if (opens[i] == open) return *cases[i];
  auto c = std::make_unique<TSearchCase>();
  const TLatePool& pool = pool_for(open);
  chances_detail::make_tree(pool.key, c->tree);
  chances_detail::make_groups(c->tree, pool.entries, c->groups);
  const std::atomic<bool> stop{false};
  chances_detail::TPlaceSearch search(c->tree, c->groups, nullptr, &stop);
  c->first.resize(c->groups.count);
  for (int g = 0; g < c->groups.count; ++g) {
    int best = 0;
    search.find_best(g, best);
    c->first[g] = best == 1;
  }
  opens.push_back(open);
  cases.push_back(std::move(c));
  return *cases.back();
}

void BM_PlaceSearch(benchmark::State& state) {
  const TSearchCase& c = search_case_for(static_cast<int>(state.range(0)));
  const int threads = static_cast<int>(state.range(1));
  const int n = c.groups.count;
  std::vector<int> best(n), worst(n);
  for (auto _ : state) {
    std::atomic<int> next{0};
    const std::atomic<bool> stop{false};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        chances_detail::TPlaceSearch search(c.tree, c.groups, nullptr, &stop);
        for (int g; (g = next.fetch_add(1)) < n;) {
          best[g] = 1;
          search.find(g, c.first[g], best[g], worst[g]);
        }
      });
    }
    for (std::thread& t : pool) t.join();
  }
  double check = 0;
  for (int g = 0; g < n; ++g) check += best[g] * 1.0 + worst[g] * 1000.0 + (g % 7) * worst[g];
  state.counters["groups"] = n;
  state.counters["check"] = check;
}

BENCHMARK(BM_PlaceSearch)
    ->ArgNames({"open", "threads"})
    ->Args({21, 2})
    ->Args({25, 2})
    ->Args({27, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PlaceSearch)
    ->ArgNames({"open", "threads"})
    ->Args({29, 2})
    ->Args({31, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ChancesPayout)
    ->ArgNames({"open", "threads", "places", "rules"})
    ->ArgsProduct({{15, 21}, {2}, {1}, {0, 1, 2}})
    ->ArgsProduct({{21}, {1}, {0, 1}, {0}})
    ->ArgsProduct({{21}, {1}, {0}, {1, 3}})
    ->Args({25, 1, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ChancesPayout)
    ->ArgNames({"open", "threads", "places", "rules"})
    ->Args({31, 2, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ChancesRules)
    ->ArgNames({"open", "threads", "places", "rules"})
    ->ArgsProduct({{21}, {1}, {1}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgsProduct({{21}, {1}, {0}, {0, 1, 2, 3, 4, 5, 6}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ChancesRules)
    ->ArgNames({"open", "threads", "places", "rules"})
    ->ArgsProduct({{27}, {2}, {1}, {0, 2}})
    ->ArgsProduct({{31}, {2}, {0, 1}, {0, 2}})
    ->ArgsProduct({{31}, {2}, {0, 1}, {4, 5, 6}})
    ->ArgsProduct({{63}, {2}, {0}, {0, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_Chances)
    ->ArgNames({"open", "threads", "places"})
    ->Args({15, 1, 1})
    ->Args({21, 1, 0})
    ->Args({21, 1, 1})
    ->Args({23, 2, 1})
    ->Args({25, 2, 1})
    ->Args({27, 2, 1})
    ->Args({25, 1, 0})
    ->Args({25, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ChancesNoGuide)
    ->ArgNames({"open", "threads", "places"})
    ->Args({31, 2, 0})
    ->Args({25, 1, 0})
    ->Args({15, 1, 1})
    ->Args({21, 1, 0})
    ->Args({21, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_Chances)
    ->ArgNames({"open", "threads", "places"})
    ->Args({29, 2, 1})
    ->Args({30, 2, 1})
    ->Args({31, 2, 0})
    ->Args({31, 2, 1})
    ->Args({63, 2, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
