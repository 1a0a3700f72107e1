// What the standings panel works out in the background once the standings
// are shown, on a generated pool of 1000 entries: the chances of finishing
// first, best and worst places (played out exactly up to the panel's limit,
// sampled beyond), and the one entry ahead of each that cannot win.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/pool_generator.h"
#include "scoring/pool.h"
#include "ui/standings_chances.h"

namespace {

struct TPanelPool {
  TPoolKey key;
  TPoolStandings standings;
};

// The generated pool's key with the latest open games opened further, from
// the last round back, until open games are open.
const TPanelPool& panel_pool(int open, int entries = 1000) {
  static std::vector<std::pair<std::pair<int, int>, TPanelPool>> pools;
  for (const auto& [n, p] : pools)
    if (n == std::pair(open, entries)) return p;
  char tmpl[] = "/tmp/qvpanelchances-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  TPoolShape shape;
  shape.entries = entries;
  shape.seed = 20240321;
  if (!write_generated_pool(tmpl, shape)) std::abort();
  const TPool pool = TPool::read(tmpl);
  std::filesystem::remove_all(tmpl);
  TPanelPool p;
  std::memcpy(p.key.picks, pool.key(), sizeof p.key.picks);
  int left = open - (kGames - decided_games(p.key.picks));
  for (int r = kRounds - 1; r >= 0 && left > 0; --r)
    for (int j = 0; j < games_in_round(r) && left > 0; ++j)
      if (p.key.picks[r][j] >= 0) {
        p.key.picks[r][j] = -1;
        --left;
      }
  p.standings = pool.standings(p.key.picks);
  pools.emplace_back(std::pair(open, entries), std::move(p));
  return pools.back().second;
}

// Args: open games, threads, entries (1000 unless given).
void BM_PanelChances(benchmark::State& state) {
  const TPanelPool& p = panel_pool(static_cast<int>(state.range(0)),
                                   state.range(2) > 0 ? static_cast<int>(state.range(2)) : 1000);
  const int threads = static_cast<int>(state.range(1));
  bool exact = false;
  for (auto _ : state) {
    // The whole of the panel's work after the standings: the chances, and
    // who is ahead of each entry that cannot win.
    const TChancesResult result = panel_chances(p.key.picks, p.standings, nullptr, threads);
    const std::vector<int> ahead = always_ahead(p.key.picks, p.standings, &result);
    benchmark::DoNotOptimize(ahead.data());
    exact = result.exact;
    benchmark::DoNotOptimize(result.entries.data());
  }
  state.counters["exact"] = exact;
}

// The same for a pool that pays out (10 an entry, 60/30/10): the panel's
// pass also works out each entry's expected winnings. Args: open games,
// threads.
void BM_PanelChancesPaysOut(benchmark::State& state) {
  TPoolStandings standings = panel_pool(static_cast<int>(state.range(0))).standings;
  standings.rules.fee_cents = 1000;
  standings.rules.payouts = {6000, 3000, 1000};
  const TPanelPool& p = panel_pool(static_cast<int>(state.range(0)));
  bool exact = false;
  for (auto _ : state) {
    const TChancesResult result =
        panel_chances(p.key.picks, standings, nullptr, static_cast<int>(state.range(1)));
    exact = result.exact && result.payouts_exact;
    benchmark::DoNotOptimize(result.entries.data());
  }
  state.counters["exact"] = exact;
}

void BM_PanelAlwaysAhead(benchmark::State& state) {
  const TPanelPool& p = panel_pool(static_cast<int>(state.range(0)));
  int found = 0;
  for (auto _ : state) {
    const std::vector<int> ahead = always_ahead(p.key.picks, p.standings);
    found = 0;
    for (int a : ahead) found += a >= 0;
  }
  state.counters["found"] = found;
}

BENCHMARK(BM_PanelChances)
    ->ArgNames({"open", "threads", "entries"})
    ->Args({15, 2, 1000})
    ->Args({21, 2, 1000})
    ->Args({23, 2, 1000})
    ->Args({23, 4, 1000})
    ->Args({23, 8, 1000})
    ->Args({24, 2, 1000})
    ->Args({40, 2, 1000})
    ->Args({63, 2, 1000})
    ->Args({26, 2, 3})
    ->Args({24, 2, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PanelChancesPaysOut)
    ->ArgNames({"open", "threads"})
    ->Args({15, 2})
    ->Args({21, 2})
    ->Args({23, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PanelAlwaysAhead)->Arg(15)->Arg(23)->Unit(benchmark::kMillisecond);

}  // namespace
