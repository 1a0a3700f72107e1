// What one hypothetical click in View/What If costs: the pool read once, then
// under the key with one more game decided, the standings and the chances
// (exact, rooting guide included), as the panel works them out.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/pool_generator.h"
#include "scoring/pool.h"
#include "scoring/what_if_key.h"

namespace {

// A generated pool of entries with the round of 16 on open: 15 games, 14
// once the click has decided one.
class TWhatIfPool {
 public:
  explicit TWhatIfPool(int entries) {
    char tmpl[] = "/tmp/qvwhatif-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    TPoolShape shape;
    shape.entries = entries;
    shape.decided_rounds = 2;
    if (!write_generated_pool(dir_, shape)) std::abort();
    pool_ = TPool::read(dir_);
  }
  ~TWhatIfPool() { std::filesystem::remove_all(dir_); }
  const TPool& pool() const { return pool_; }

 private:
  std::string dir_;
  TPool pool_;
};

void BM_WhatIfClick(benchmark::State& state) {
  const TWhatIfPool generated(static_cast<int>(state.range(0)));
  const TPool& pool = generated.pool();
  int team = 0;
  for (auto _ : state) {
    // A click on a team of the round of 16: it wins there.
    TPoolKey key;
    std::memcpy(key.picks, pool.key(), sizeof key.picks);
    win_next_game(key.picks, pool.key()[1][team % 16]);
    ++team;
    const TPoolStandings standings = pool.standings(key.picks, nullptr, pool.key_total());
    TChancesOptions options;
    options.threads = static_cast<int>(state.range(1));
    const TChancesResult chances = pool.chances(key.picks, options);
    benchmark::DoNotOptimize(standings.entries.data());
    benchmark::DoNotOptimize(chances.entries.data());
  }
}
// 1000 entries, on one thread and on two.
BENCHMARK(BM_WhatIfClick)->Args({1000, 1})->Args({1000, 2})->Unit(benchmark::kMillisecond);

}  // namespace
