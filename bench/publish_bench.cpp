// quorvane-batch publish on generated pools: every page made and written,
// with every game decided (the pages alone) and at 21 open games (the
// chances played out exactly, as a morning in the round of 32 has them).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/pool_generator.h"
#include "core/entry_file.h"
#include "scoring/standings_publish.h"

namespace {

class TPublishPool {
 public:
  // A generated pool with open games open (0 or 21).
  TPublishPool(int entries, int open) {
    char tmpl[] = "/tmp/qvpublish-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    TPoolShape shape;
    shape.entries = entries;
    if (!write_generated_pool(dir_, shape)) std::abort();
    const std::string key = dir_ + "/RESULT.QVR";
    TEntry entry;
    if (read_entry_file(key.c_str(), entry) != TEntryReadError::None) std::abort();
    // The generated key decides rounds 1 to 3.
    if (open == 0) {
      for (int r = 3; r < kRounds; ++r)
        for (int j = 0; j < games_in_round(r); ++j) entry.picks[r][j] = entry.picks[r - 1][2 * j];
    } else {
      for (int r = 2; r < kRounds; ++r)
        for (int j = 0; j < games_in_round(r); ++j) entry.picks[r][j] = -1;
      for (int j = 10; j < 16; ++j) entry.picks[1][j] = -1;  // 15 + 6 open
    }
    std::ofstream(key) << format_entry("RESULT.QVR", entry);
  }
  ~TPublishPool() { std::filesystem::remove_all(dir_); }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

void BM_Publish(benchmark::State& state) {
  const TPublishPool pool(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TSiteOptions options;
  options.date = "2027-03-21 07:45";
  options.chances.threads = 1;
  const std::string out = pool.Dir() + "/web";
  for (auto _ : state) {
    const TPublishResult r = publish_standings(pool.Dir(), out, options);
    if (r.status != TPublishStatus::Ok) state.SkipWithError("publish failed");
    benchmark::DoNotOptimize(r.pages);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Entries, open games; one thread.
BENCHMARK(BM_Publish)->Args({1000, 0})->Args({1000, 21})->Unit(benchmark::kMillisecond);

}  // namespace
